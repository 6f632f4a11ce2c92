"""What the art subjects share: SVG shapes, colours, lettering and sound."""

from pathlib import Path

ASSETS = Path(__file__).resolve().parents[3] / "assets"


def asset_path(relative):
    """The path of a file under assets/, with its folder created."""
    path = ASSETS / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    return path
