"""The emblem, the logo, the backdrop and the gold figures."""

import random

from kit.lettering import HANGUL, SANS, SERIF
from kit.motifs import CLUB, DIAMOND, HEART, SPADE, SUITS, crown, motif
from kit.palette import BLUE, GOLD, GOLD_EDGE, GOLD_LIGHT, GREEN, NIGHT, POLISHED_GOLD, WHITE
from kit.props import gilded
from kit.svg import Picture, around, circle, mirrored, path, place, rect, ring, sector, stroke

FIGURES = "0123456789,-만억조+"


def emblem(picture):
    """A gold-rimmed chip of radius 120 with a crowned spade."""
    gold = picture.linear(*POLISHED_GOLD, end=(0.4, 1))
    return [
        circle(0, 0, 120, gold),
        circle(0, 0, 114, picture.linear("#27406e", "#0d1830")),
        around(8, path(sector(94, 115, -9, 9), GOLD)),
        place(0, 0, around(8, motif(DIAMOND, 0, -103, 13, GOLD_LIGHT)), rotate=22.5),
        circle(0, 0, 90, gold),
        circle(0, 0, 85, picture.radial("#1c9a70", "#0c5a44", "#06281f", centre=(0.5, 0.35), radius=0.7)),
        ring(0, 0, 78, GOLD, 1, stroke_opacity=0.6),
        motif(SPADE, 0, 22, 100, "#04170f", fill_opacity=0.6),
        motif(SPADE, 0, 17, 98, gold, stroke=GOLD_EDGE, stroke_width=1.5),
        motif(SPADE, 0, 19, 44, "#0c4a38"),
        place(0, -49, crown(picture), scale=0.5),
    ]


def logo():
    picture = Picture(960, 260)
    rule = picture.linear((0, GOLD), (1, GOLD, 0), end=(1, 0))
    suits = [motif(suit, 44 * i - 66, 0, 26, GOLD) for i, suit in enumerate((SPADE, HEART, DIAMOND, CLUB))]
    return picture.add(
        place(130, 130, emblem(picture)),
        gilded(picture, "CARDROOM", 612, 152, 112, font=SERIF, spacing=3, max_width=668),
        place(612, 196, suits, mirrored(rect(100, -1.5, 230, 3, rule))),
    )


def backdrop_light():
    """The backdrop's wide gradients, which are slow to paint but need few pixels."""
    picture = Picture(1920, 1080)
    picture.add(
        rect(0, 0, 1920, 1080, picture.linear("#101d38", "#0c1628", NIGHT)),
        circle(960, 200, 1000, picture.glow("#27508f", 0.5)),
        circle(260, 1080, 850, picture.glow(GREEN, 0.2)),
        circle(1780, 960, 800, picture.glow("#6a3bb5", 0.2)),
    )
    vignette = picture.radial((0.45, "#04070e", 0), (1, "#04070e", 0.7), radius=0.75)
    return picture.add(rect(0, 0, 1920, 1080, vignette))


def backdrop_pattern():
    picture = Picture(1920, 1080)
    for x in range(-1080, 1920, 180):
        for diagonal in (f"M{x} 0l1080 1080", f"M{x + 1080} 0l-1080 1080"):
            picture.add(stroke(diagonal, WHITE, 1.2, stroke_opacity=0.025))
    for row in range(13):
        for column in range(11):
            x = 180 * column + (0 if row % 2 else 90)
            picture.add(motif(SUITS[(row + 2 * column) % 4], x, 90 * row, 34, WHITE, fill_opacity=0.028))
    thread = picture.linear((0, GOLD, 0), (0.5, GOLD, 0.2), (1, GOLD, 0), end=(1, 0))
    for i in range(5):
        picture.add(
            stroke(
                f"M0 {760 + 30 * i}C600 {1120 - 14 * i} 1300 {980 + 22 * i} 1920 {600 + 44 * i}", thread, 1.4
            )
        )
    scatter = random.Random(4)
    for _ in range(36):
        light = picture.glow(scatter.choice((GOLD, GOLD, BLUE)), 0.16)
        picture.add(circle(scatter.uniform(0, 1920), scatter.uniform(0, 1080), scatter.uniform(8, 46), light))
    return picture


def figure(character):
    if character.isascii():
        picture = Picture(64, 96)
        return picture.add(gilded(picture, character, 32, 76, 86, 2, font=SANS))
    picture = Picture(88, 96)
    return picture.add(gilded(picture, character, 44, 73, 76, 4, font=HANGUL))


def make():
    picture = Picture(256, centred=True)
    picture.add(emblem(picture)).save("brand/emblem")
    logo().save("brand/logo")
    backdrop_light().save("brand/backdrop_light")
    backdrop_pattern().save("brand/backdrop_pattern")
    for index, character in enumerate(FIGURES):
        figure(character).save(f"number/{index:02}")
