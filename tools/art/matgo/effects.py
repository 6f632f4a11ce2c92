"""The flashes, sparks and streaks that the table animates around moving cards."""

import random

from kit import palette, svg
from kit.svg import Picture

from . import figures, marks
from .brush import ORANGE, RED, WHITE, YELLOW, outline, put, shape


def burst(points, outer, inner, seed):
    """Path data of a ragged star about the origin."""
    chance = random.Random(seed)
    reaches = [inner if step % 2 else outer * chance.uniform(0.8, 1) for step in range(2 * points)]
    return outline(svg.polar(reach, 180 * step / points) for step, reach in enumerate(reaches))


def twinkle(x, y, radius, colour=WHITE):
    return put(shape("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", colour), x, y, scale=radius / 10)


def _lit(colour):
    picture = Picture(256, centred=True)
    return picture.add(svg.circle(0, 0, 126, picture.glow(colour)))


def _hit():
    return _lit(YELLOW).add(shape(burst(10, 118, 26, 1), YELLOW), shape(burst(10, 78, 18, 2), WHITE),
                            svg.around(10, put(shape("M0-122L3-96 0-80-3-96Z", WHITE), turn=18)))


def _bomb():
    layers = ((126, 76, RED), (104, 58, ORANGE), (76, 40, YELLOW), (44, 24, WHITE))
    return _lit(ORANGE).add(shape(burst(13, outer, inner, outer), colour) for outer, inner, colour in layers)


def _sparkle():
    stars = ((0, 0, 76), (-66, -58, 32), (70, -44, 24), (56, 68, 34), (-60, 60, 20), (12, -98, 14), (-102, 8, 12))
    return _lit(palette.GOLD).add([twinkle(x, y, radius, YELLOW), twinkle(x, y, radius * 0.62)] for x, y, radius in stars)


def _slap():
    """The shock ring of a card slammed down."""
    picture = Picture(256, centred=True)
    wave = picture.radial((0.5, WHITE, 0), (0.9, palette.GOLD_LIGHT, 0.7), (1, WHITE, 0))
    return picture.add(svg.circle(0, 0, 100, wave), svg.around(14, shape("M0-126L4-104 0-66-4-104Z", WHITE)))


def _ppeok():
    return _lit(palette.BLACK).add(put(marks.dropping(), scale=2.7))


def _line():
    picture = Picture(256, 64)
    fade = picture.linear((0, WHITE, 0), (1, palette.GOLD_LIGHT, 0.85), end=(1, 0))
    streaks = ((0, 254, 32, 7), (50, 226, 14, 3), (70, 236, 50, 3))
    return picture.add(shape(f"M{tail} {y}L{head - 14} {y - half}Q{head + 12} {y} {head - 14} {y + half}Z", fade)
                       for tail, head, y, half in streaks)


def rays(picture, radius, colour):
    fade = picture.radial((0, colour, 0.9), (1, colour, 0), centre=(0, 0), radius=radius, gradientUnits="userSpaceOnUse")
    return svg.around(16, shape(svg.sector(0, radius, -5.5, 5.5), fade))


def make():
    sunburst = Picture(512, centred=True)
    pictures = {
        "hit": _hit(), "bomb": _bomb(), "sparkle": _sparkle(), "slap": _slap(), "ppeok": _ppeok(), "line": _line(),
        "coin": Picture(96).add(figures.coin(48, 48, 44)),
        "rays": sunburst.add(rays(sunburst, 256, palette.GOLD_LIGHT)),
    }
    for name, picture in pictures.items():
        picture.save(f"matgo/fx_{name}")
