"""Emblems that several subjects draw. Each is centred on the origin and about 100 across."""

from .palette import GOLD, GOLD_DARK, GOLD_EDGE, GOLD_LIGHT, POLISHED_GOLD, RED, WHITE, darker, lighter
from .svg import around, circle, ellipse, mirrored, path, place, polar, rect, ring, sector, star, stroke

CLUB = (
    "M-5 19C-12 33-27 35-37 30C-57 19-52-13-26-13C-23-13-20-12-17-11C-31-27-21-50 0-50"
    "C21-50 31-27 17-11C20-12 23-13 26-13C52-13 57 19 37 30C27 35 12 33 5 19"
    "C5 35 10 44 19 50H-19C-10 44-5 35-5 19Z"
)
HEART = (
    "M0 49C-10 30-48 8-48-21C-48-37-37-47-24-47C-13-47-4-40 0-28"
    "C4-40 13-47 24-47C37-47 48-37 48-21C48 8 10 30 0 49Z"
)
DIAMOND = "M0-52Q17-23 42 0Q17 23 0 52Q-17 23-42 0Q-17-23 0-52Z"
SPADE = (
    "M0-52C10-32 46-14 46 12C46 26 36 34 25 34C16 34 9 30 4 22C5 36 10 44 19 50H-19"
    "C-10 44-5 36-4 22C-9 30-16 34-25 34C-36 34-46 26-46 12C-46-14-10-32 0-52Z"
)
SUITS = (CLUB, HEART, DIAMOND, SPADE)  # In the order of the card numbers.
SPARK = "M0-50Q5-5 50 0Q5 5 0 50Q-5 5-50 0Q-5-5 0-50Z"


def motif(shape, x, y, size, fill, rotate=0, **attributes):
    """One of the shapes above, `size` across."""
    return place(x, y, path(shape, fill, **attributes), scale=size / 100, rotate=rotate)


def chip(picture, colour, inlay=WHITE, face=None):
    """A chip from above, with `face` (a spade by default) on its label."""
    return [
        circle(0, 0, 50, picture.radial(lighter(colour, 0.12), colour, darker(colour, 0.18), radius=0.55)),
        around(8, path(sector(38, 50, -9, 9), inlay)),
        place(0, 0, around(8, motif(DIAMOND, 0, -43.5, 6.5, inlay)), rotate=22.5),
        ring(0, 0, 49.3, darker(colour, 0.5), 1.4, stroke_opacity=0.6),
        circle(0, 0, 34, darker(colour, 0.35)),
        circle(0, 0, 32, picture.linear(lighter(colour, 0.15), darker(colour, 0.15))),
        around(16, path(sector(28, 29.6, -7, 7), inlay)),
        face or motif(SPADE, 0, 0, 34, inlay),
    ]


def coin(picture):
    """A gold coin, face on."""
    return [
        circle(0, 0, 49, picture.linear(*POLISHED_GOLD, end=(0.6, 1)), stroke=GOLD_DARK, stroke_width=2),
        circle(
            0, 0, 38, picture.linear("#cf922a", "#ffe08a", end=(0.6, 1)), stroke=GOLD_DARK, stroke_width=2
        ),
        motif(SPADE, 1.5, 2, 46, GOLD_DARK),
        motif(SPADE, 0, -1, 46, GOLD_LIGHT),
    ]


def crown(picture):
    gold = {"fill": picture.linear(*POLISHED_GOLD), "stroke": GOLD_EDGE, "stroke_width": 2}
    points = "M-38 24L-47-20L-27-1L-23-29L-9-6L0-36L9-6L23-29L27-1L47-20L38 24Z"
    return [
        path(points, stroke_linejoin="round", **gold),
        mirrored(circle(47, -22, 5, **gold), circle(23, -31, 5, **gold), circle(23, 12, 3.5, "#2a6fe0")),
        circle(0, -39, 6, **gold),
        rect(-41, 22, 82, 12, radius=4, **gold),
        motif(DIAMOND, 0, 8, 20, RED, stroke=GOLD_EDGE, stroke_width=6),
    ]


def laurel(paint):
    """Two branches that cup a circle of radius 50."""
    leaf = "M0 0Q-6-8 0-17Q6-8 0 0Z"
    leaves = [
        place(*polar(50, angle), path(leaf, paint), rotate=angle - 90 + splay)
        for angle in range(60, 175, 14)
        for splay in (-38, 24)
    ]
    return mirrored(stroke("M43.3-25A50 50 0 0 1 0 50", GOLD_DARK, 1.4), leaves)


def trophy(picture):
    metal = picture.linear(GOLD_DARK, GOLD_LIGHT, GOLD, "#c98d26", GOLD_DARK, end=(1, 0))
    gold = {"fill": metal, "stroke": GOLD_EDGE, "stroke_width": 1}
    handle = "M26-36H42C44-16 34-7 19-4"
    return [
        mirrored(stroke(handle, GOLD_EDGE, 7), stroke(handle, GOLD, 5)),
        path("M-5 6H5Q4 23 16 29H-16Q-4 23-5 6Z", **gold),
        path("M-29-44H29C30-12 20 7 0 10C-20 7-30-12-29-44Z", **gold),
        rect(-32, -48, 64, 7, radius=3, **gold),
        ellipse(0, 12, 9, 3.2, **gold),
        rect(-22, 28, 44, 17, picture.linear("#5a3420", "#2a160c"), 2),
        rect(-27, 43, 54, 6, radius=2, **gold),
        rect(-12, 32, 24, 7, metal, 1),
        place(0, -19, path(star(5, 14, 6), "#8a5612"), place(0, -1, path(star(5, 13, 5.5), GOLD_LIGHT))),
    ]
