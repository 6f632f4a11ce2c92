"""Matgo's flower cards, table pictures and sounds; matgo.md lists them."""

from . import banners, cards, effects, marks, sounds, table


def make():
    for subject in (cards, table, marks, effects, banners, sounds):
        subject.make()
