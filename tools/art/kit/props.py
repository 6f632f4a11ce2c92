"""Still-life pieces for the illustrations: stacks, coins, ribbons and light."""

from .lettering import SERIF, text
from .motifs import SPADE, SPARK, chip, motif
from .palette import BLACK, GOLD, GOLD_DARK, GOLD_EDGE, GOLD_LIGHT, POLISHED_GOLD, WHITE, darker, lighter
from .svg import around, ellipse, mirrored, path, place, sector, stroke

_THICKNESS = 11
_RIM = "M-50 0V11A50 21 0 0 0 50 11V0Z"


def gilded(picture, words, x, y, size, weight=0, **layout):
    """Gold lettering with a dark edge and a little depth."""
    edge = size / 22
    return [
        text(words, x, y + edge, size, GOLD_EDGE, GOLD_EDGE, edge, weight, **layout),
        text(words, x, y, size, picture.linear(*POLISHED_GOLD), GOLD_EDGE, edge, weight, **layout),
    ]


def _stack(picture, count, layer, top):
    """Discs 100 wide standing on the origin, each a little out of line."""
    spots = [((i * 7) % 5 - 2, -_THICKNESS * (i + 1)) for i in range(count)]
    return [
        ellipse(0, 6, 74, 32, picture.glow(BLACK, 0.8)),
        [place(x, y, layer) for x, y in spots],
        place(*spots[-1], top),
    ]


def chip_stack(picture, count, colour, inlay=WHITE):
    side = picture.linear(darker(colour, 0.45), colour, darker(colour, 0.1), darker(colour, 0.55), end=(1, 0))
    marks = mirrored(path("M0 21.5H8V31H0ZM30 17.5L41 12.5V22.5L30 27.5Z", inlay, fill_opacity=0.85))
    layer = [
        path(_RIM, side, stroke=darker(colour, 0.6), stroke_width=1),
        marks,
        ellipse(0, 0, 50, 21, colour),
    ]
    return _stack(picture, count, layer, place(0, 0, chip(picture, colour, inlay), scale=(1, 0.42)))


def coin_stack(picture, count):
    side = picture.linear(GOLD_DARK, GOLD_LIGHT, GOLD, "#8a5612", end=(1, 0))
    face = picture.linear(GOLD_LIGHT, GOLD, end=(1, 1))
    layer = [path(_RIM, side, stroke="#7a4a10", stroke_width=1.5), ellipse(0, 0, 50, 21, face)]
    top = [
        ellipse(0, 0, 39, 15.5, GOLD, stroke=GOLD_DARK, stroke_width=1.5),
        place(0, 0, path(SPADE, GOLD_LIGHT), scale=(0.46, 0.21)),
    ]
    return _stack(picture, count, layer, top)


def rays(picture, radius, colour, opacity=1, count=16):
    """Beams from the origin that fade out at `radius`."""
    fade = picture.radial(
        (0, colour, opacity), (1, colour, 0), centre=(0, 0), radius=radius, gradientUnits="userSpaceOnUse"
    )
    return around(count, path(sector(0, radius, -90 / count, 90 / count), fade))


def sparks(*spots):
    """Glints at (x, y, size)."""
    return [motif(SPARK, x, y, size, GOLD_LIGHT) for x, y, size in spots]


def ribbon(picture, words, colour):
    """A lettered banner, 600 by 130, about the origin."""
    tail = path("M200-20H298L270 22L298 66H200Z", darker(colour, 0.25), stroke=GOLD_DARK, stroke_width=3)
    fold = path("M200 66L236 46H200Z", darker(colour, 0.65))
    front = picture.linear(lighter(colour, 0.15), colour, darker(colour, 0.3))
    return [
        mirrored(tail, fold),
        path("M-236-46Q0-66 236-46V48Q0 68-236 48Z", front, stroke=GOLD, stroke_width=5),
        stroke("M-226-37Q0-56 226-37M-226 39Q0 58 226 39", GOLD_LIGHT, 1.5, stroke_opacity=0.5),
        gilded(picture, words, 0, 26, 76, 1.5, font=SERIF, spacing=3, max_width=420),
    ]
