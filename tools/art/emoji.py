"""The emoticons that players send at a table."""

from kit.lettering import text
from kit.motifs import HEART, SPARK, crown, motif
from kit.palette import RED, WHITE
from kit.svg import Picture, circle, ellipse, mirrored, path, place, rect, star, stroke

INK = "#5a2c0c"
WATER = "#4db4ff"
YELLOW = ("#fff08a", "#ffcb2e", "#ee9412")
FLUSHED = ("#ffa070", "#f2543c", "#bf2222")


def line(d):
    return stroke(d, INK, 5)


def drop(x, y, rotate=0):
    return place(
        x,
        y,
        path("M0-15Q10 0 9 5A9 9 0 0 1-9 5Q-10 0 0-15Z", WATER, stroke=WHITE, stroke_width=1.5),
        rotate=rotate,
    )


EYE = ellipse(18, -10, 6, 9, INK)
EYES = mirrored(EYE)
HAPPY_EYES = mirrored(line("M10-8Q19-22 28-8"))
WIDE_EYES = mirrored(ellipse(19, -12, 12, 14, WHITE), circle(18, -11, 5, INK))
WORRIED_BROWS = mirrored(stroke("M11-30Q20-22 32-22", INK, 4))
SMILE = line("M-25 17Q0 42 25 17")
FROWN = line("M-18 31Q0 14 18 31")
GRIN = [
    path("M-32 9Q0 15 32 9C29 52-29 52-32 9Z", INK),
    path("M-28 13Q0 18 28 13L25 21Q0 26-25 21Z", WHITE),
    ellipse(0, 35, 13, 5.5, "#f2626c"),
]
BLUSH = mirrored(ellipse(33, 9, 9, 6, "#ff6a4a", fill_opacity=0.45))


def tongue(colour):
    return [
        line("M-26 16Q0 30 26 16"),
        path("M-13 23H13V36A13 13 0 0 1-13 36Z", colour),
        stroke("M0 25V37", INK, 2, stroke_opacity=0.4),
    ]


def faces(picture):
    """(skin, features) in emoticon order."""
    lens = path("M3-22H46Q46 6 25 6Q6 6 3-14H0V-22Z", "#1a1c28")
    gleam = stroke("M-34-6L-26-16M16-6L24-16", WHITE, 3, stroke_opacity=0.5)
    return [
        (YELLOW, [EYES, BLUSH, SMILE]),
        (YELLOW, [HAPPY_EYES, GRIN]),
        (YELLOW, [HAPPY_EYES, GRIN, mirrored(drop(46, 6, -45))]),
        (YELLOW, [mirrored(lens), gleam, line("M-16 27Q8 36 25 19")]),
        (YELLOW, [mirrored(motif(HEART, 21, -13, 33, "#e8203c", 10)), GRIN]),
        (YELLOW, [place(-36, 0, EYE), line("M10-8Q20-17 30-8"), tongue("#f2626c")]),
        (YELLOW, [WIDE_EYES, mirrored(line("M11-34Q21-40 30-32")), ellipse(0, 27, 11, 14, INK)]),
        (
            YELLOW,
            [
                EYES,
                line("M-28-25H-11M10-30Q20-38 30-29M-12 25L15 19"),
                text("?", 46, -22, 48, "#3e8bff", WHITE, 2.5),
            ],
        ),
        (YELLOW, [EYES, WORRIED_BROWS, line("M-22 26Q-14 18-7 25T7 25T22 25"), drop(42, -26)]),
        (
            YELLOW,
            [
                mirrored(rect(17, -7, 14, 52, WATER, 6), line("M11-10Q22-3 34-10")),
                WORRIED_BROWS,
                path("M-13 34C-13 8 13 8 13 34Z", INK),
            ],
        ),
        (FLUSHED, [mirrored(ellipse(18, -4, 6, 7, INK), stroke("M8-12L32-25", INK, 6)), FROWN]),
        (
            YELLOW,
            [
                mirrored(line("M10-6Q19 3 29-6")),
                ellipse(0, 26, 7, 8, INK),
                text("Z", 46, -30, 34, "#3e8bff", WHITE, 2),
                text("z", 24, -24, 26, "#3e8bff", WHITE, 2),
            ],
        ),
        (YELLOW, [[text("$", x, 3, 42, "#0f7d44", weight=1) for x in (-19, 19)], tongue("#2cb868")]),
        (YELLOW, [mirrored(line("M9-12H31"), circle(20, -9, 4, INK)), line("M-20 24H20")]),
        (
            YELLOW,
            [
                mirrored(place(21, -13, stroke(star(5, 17, 8), RED, 2, RED))),
                GRIN,
                motif(SPARK, 48, -44, 28, WHITE),
            ],
        ),
        (
            YELLOW,
            [
                place(0, 8, HAPPY_EYES),
                BLUSH,
                SMILE,
                place(4, -37, crown(picture), scale=(0.72, 0.56), rotate=8),
            ],
        ),
    ]


def make():
    for index in range(len(faces(Picture(1)))):
        picture = Picture(128, centred=True)
        skin, features = faces(picture)[index]
        picture.add(
            circle(
                0,
                0,
                56,
                picture.radial(*skin, centre=(0.45, 0.3), radius=0.75),
                stroke=skin[-1],
                stroke_width=2,
            ),
            ellipse(-8, -38, 30, 14, picture.glow(WHITE, 0.7)),
            features,
        ).save(f"emoji/{index:02}")
