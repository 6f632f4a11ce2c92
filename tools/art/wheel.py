"""The wheel prototype: its face without the digits, its pointer and its stake chips."""

from kit.lettering import text
from kit.motifs import chip
from kit.palette import BLUE, GOLD, GOLD_DARK, GOLD_EDGE, GOLD_LIGHT, GREEN, NIGHT, POLISHED_GOLD, RAISED, RED
from kit.palette import TEXT, WHITE, darker, lighter
from kit.svg import Picture, around, circle, path, place, ring, sector, stroke

PLACES = 10
STAKES = (("1K", BLUE), ("5K", RED), ("10K", GREEN), ("50K", "#8a56e0"), ("100K", RAISED))


def face():
    picture = Picture(840, centred=True)
    step = 360 / PLACES
    sheen = picture.radial((0.3, NIGHT, 0.45), (0.55, NIGHT, 0), (0.9, NIGHT, 0), (1, NIGHT, 0.35))
    picture.add(
        circle(0, 0, 416, picture.linear(*POLISHED_GOLD), stroke=GOLD_EDGE, stroke_width=4),
        circle(0, 0, 402, darker(RED, 0.55)),
        around(2 * PLACES, circle(0, -385, 18, picture.glow(GOLD)), circle(0, -385, 7, GOLD_LIGHT)),
        [path(sector(0, 366, i * step, (i + 1) * step), TEXT if i % 2 else "#141a26") for i in range(PLACES)],
        circle(0, 0, 366, sheen),
        around(PLACES, stroke("M0 -110V-366", GOLD, 5)),
        ring(0, 0, 366, GOLD, 8),
        around(PLACES, circle(0, -356, 11, GOLD_LIGHT, stroke=GOLD_DARK, stroke_width=4)),
        circle(0, 0, 118, NIGHT, stroke=GOLD, stroke_width=8),
    )
    picture.save("wheel/face")


def pointer():
    picture = Picture(96, 132)
    drop = "M48 126L14 62A40 40 0 1 1 82 62Z"
    picture.add(
        stroke(drop, GOLD_EDGE, 4, picture.linear(*POLISHED_GOLD)),
        circle(48, 42, 19, picture.radial(lighter(RED, 0.4), darker(RED)), stroke=GOLD_EDGE, stroke_width=3),
    )
    picture.save("wheel/pointer")


def stake_chips():
    for index, (value, colour) in enumerate(STAKES):
        picture = Picture(136, centred=True)
        picture.add(
            place(0, 0, chip(picture, colour, face=text(value, 0, 8, 22, WHITE, max_width=48)), scale=1.32)
        )
        picture.save(f"wheel/chip_{index}")


def make():
    face()
    pointer()
    stake_chips()
