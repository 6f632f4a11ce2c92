#!/usr/bin/python3
"""Remakes the pictures and sounds under assets/: `make.py [subject...]`, every subject by default.

A subject is a module or package in this folder that has a `make()` function.
"""

import importlib
import pkgutil
import sys
from pathlib import Path

sys.dont_write_bytecode = True

NOT_SUBJECTS = {"make", "kit"}


def main(wanted):
    modules = pkgutil.iter_modules([str(Path(__file__).parent)])
    names = [module.name for module in modules if module.name not in NOT_SUBJECTS]
    unknown = sorted(set(wanted) - set(names))
    if unknown:
        sys.exit(f"Unknown subject: {', '.join(unknown)}. Choose from: {', '.join(names)}")
    for name in wanted or names:
        module = importlib.import_module(name)
        if hasattr(module, "make"):
            print(name)
            module.make()


if __name__ == "__main__":
    main(sys.argv[1:])
