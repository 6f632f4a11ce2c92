"""Nation flags, 120 by 80, in the order of the nation numbers."""

import math

from kit.palette import BLACK, WHITE
from kit.svg import Picture, around, circle, mirrored, path, place, rect, star, stroke

WIDTH, HEIGHT = 120, 80
YELLOW = "#ffd520"


def rows(*colours):
    step = HEIGHT / len(colours)
    return [rect(0, step * i, WIDTH, HEIGHT - step * i, colour) for i, colour in enumerate(colours)]


def columns(*colours):
    step = WIDTH / len(colours)
    return [rect(step * i, 0, WIDTH - step * i, HEIGHT, colour) for i, colour in enumerate(colours)]


def five_pointed(x, y, radius, colour, rotate=0):
    return place(x, y, path(star(5, radius, radius * 0.382), colour), rotate=rotate)


def trigram(angle, *broken):
    """Three bars to the right of the centre, innermost first, turned by `angle`."""
    bars = []
    for i, is_broken in enumerate(broken):
        spans = ((-10, 9.2), (0.8, 9.2)) if is_broken else ((-10, 20),)
        bars += [rect(30 + 5 * i, y, 3.4, length, BLACK) for y, length in spans]
    return place(0, 0, bars, rotate=angle)


def korea():
    tilt = math.degrees(math.atan2(HEIGHT, WIDTH))
    taegeuk = [
        circle(0, 0, 20, "#0047a0"),
        path("M-20 0A20 20 0 0 1 20 0A10 10 0 0 0 0 0A10 10 0 0 1-20 0Z", "#cd2e3a"),
    ]
    trigrams = [
        trigram(180 + tilt, 0, 0, 0),
        trigram(tilt, 1, 1, 1),
        trigram(-tilt, 1, 0, 1),
        trigram(180 - tilt, 0, 1, 0),
    ]
    return [rows(WHITE), place(60, 40, place(0, 0, taegeuk, rotate=tilt), trigrams)]


def mongolia():
    red = "#da2032"
    soyombo = [
        path("M0 11Q2 15 1.4 18L3.6 15Q5 22 0 22Q-5 22-3.6 15L-1.4 18Q-2 15 0 11Z", YELLOW),
        circle(0, 29, 6.5, YELLOW),
        circle(0, 27.2, 5.6, red),
        circle(0, 27.4, 4.2, YELLOW),
        mirrored(rect(8.5, 37, 6, 31, YELLOW)),
        path("M-7 37H7L0 41ZM-7 64H7L0 68ZM-7 42H7V44.5H-7ZM-7 60.5H7V63H-7Z", YELLOW),
        circle(0, 52.5, 7, YELLOW),
        stroke("M0 45.5A3.5 3.5 0 0 1 0 52.5A3.5 3.5 0 0 0 0 59.5", red, 0.8),
        [circle(0, y, 1.2, red) for y in (49, 56)],
    ]
    return [columns(red, "#0066b3", red), place(20, 0, soyombo)]


def china():
    small = [
        five_pointed(x, y, 4, YELLOW, turn)
        for x, y, turn in ((40, 8, 23), (48, 16, 46), (48, 28, 70), (40, 36, 21))
    ]
    return [rows("#ee1c25"), five_pointed(20, 20, 12, YELLOW), small]


def united_states():
    spots = [(i, j) for i in range(11) for j in range(9) if (i + j) % 2 == 0]
    stars = [five_pointed(4.5 * (i + 1), 4.3 * (j + 1), 2.2, WHITE) for i, j in spots]
    return [rows(*(["#b22234", WHITE] * 7)[:13]), rect(0, 0, 54, 43.1, "#3c3b6e"), stars]


def philippines():
    sun = place(24, 40, circle(0, 0, 7, YELLOW), around(8, path("M0 0L-2.4-13L0-15L2.4-13Z", YELLOW)))
    stars = [five_pointed(x, y, 4, YELLOW) for x, y in ((7, 12), (7, 68), (56, 40))]
    return [rows("#0038a8", "#ce1126"), path("M0 0L69 40L0 80Z", WHITE), sun, stars]


def brazil():
    globe = [circle(60, 40, 19, "#002776"), stroke("M43 35Q62 32 77 45", WHITE, 3)]
    stars = [circle(x, y, 0.9, WHITE) for x, y in ((50, 45), (57, 50), (61, 44), (66, 52), (68, 32))]
    return [rows("#009c3b"), path("M10 40L60 9L110 40L60 71Z", YELLOW), globe, stars]


def make():
    flags = (
        korea(),
        mongolia(),
        china(),
        [rows(WHITE), circle(60, 40, 24, "#bc002d")],
        united_states(),
        [rows("#da251d"), five_pointed(60, 42, 24, YELLOW)],
        rows("#a51931", WHITE, "#2d2a4a", "#2d2a4a", WHITE, "#a51931"),
        philippines(),
        rows(WHITE, "#0039a6", "#d52b1e"),
        rows(BLACK, "#dd0000", "#ffce00"),
        columns("#0055a4", WHITE, "#ef4135"),
        brazil(),
    )
    for index, flag in enumerate(flags):
        edge = rect(0.5, 0.5, WIDTH - 1, HEIGHT - 1, "none", stroke=BLACK, stroke_opacity=0.25)
        Picture(WIDTH, HEIGHT).add(flag, edge).save(f"flag/{index:02}")
