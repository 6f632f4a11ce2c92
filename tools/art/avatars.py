"""The players' round portraits, and the list that gives each one's voice."""

from kit import asset_path
from kit.motifs import SPADE, crown, motif
from kit.palette import GOLD, NIGHT, RED, WHITE, darker, lighter
from kit.portrait import DEEP, FAIR, TAN, WARM, Person
from kit.svg import Picture, circle, ellipse, mirrored, path, place, rect, ring, stroke

BLACK_HAIR, BROWN, AUBURN, BLOND, SILVER = "#26222e", "#5c3a24", "#b4482a", "#e9bd5c", "#d5d9e2"

# The head is drawn this much larger than life; the shoulders end on the picture's rim.
ZOOM = 1.2
SHOULDERS = "M-18 62C-30 72-58 70-69 88.4A105 105 0 0 0 69 88.4C58 70 30 72 18 62L0 88Z"


def suit(tie):
    return [
        path("M-19 60L0 72L19 60L24 70L10 113H-10L-24 70Z", WHITE),
        path("M-6 73H6L4 82L8 113H-8L-4 82Z", tie),
        mirrored(path("M21 62L37 78L28 86L33 93L12 113H7Z", NIGHT, fill_opacity=0.35)),
    ]


def bow_tie(colour):
    return [suit(WHITE), mirrored(path("M0 78L18 69V89Z", colour)), circle(0, 78, 4.5, darker(colour))]


def hood(colour):
    return mirrored(
        path("M17 54Q44 54 46 72Q30 92 0 96V82Q16 72 17 54Z", colour), stroke("M13 92V108", WHITE, 2.5)
    )


def pearls():
    return mirrored([circle(x, y, 3.2, WHITE) for x, y in ((0, 79), (6, 77.5), (11.5, 74), (15, 68))])


def pendant():
    return [stroke("M-15 63Q0 92 15 63", GOLD, 2), motif(SPADE, 0, 84, 14, GOLD)]


def earrings():
    return mirrored(ring(45, 26, 7, GOLD, 2.6))


def glasses(colour):
    return [
        mirrored(circle(19, 3, 14.5, WHITE, fill_opacity=0.18, stroke=colour, stroke_width=2.8)),
        stroke("M-5 0Q0-3 5 0", colour, 2.6),
    ]


def shades():
    lens = path("M4-8H37Q38 16 21 16Q6 16 4-8Z", "#141a2a", stroke=GOLD, stroke_width=1.8)
    return [
        mirrored(lens),
        stroke("M-43-6H43", GOLD, 2.2),
        stroke("M-27 8L-18-2M14 8L23-2", WHITE, 2.5, stroke_opacity=0.4),
    ]


def brimmed_hat(colour, band):
    return [
        path("M-42-36L-35-74Q-20-84 0-76Q20-84 35-74L42-36Z", colour),
        path("M-42-36L-40-50Q0-42 40-50L42-36Q0-24-42-36Z", band),
        path("M-74-44Q0-28 74-44Q68-20 0-20Q-68-20-74-44Z", darker(colour, 0.18)),
    ]


def cap(colour):
    return [
        path("M-48-24C-52-88 52-88 48-24Z", colour),
        path("M-50-26Q0-46 50-26L54-15Q0-28-54-15Z", darker(colour, 0.3)),
        motif(SPADE, 0, -52, 22, WHITE),
    ]


def headphones(colour):
    return [stroke("M-53 0C-64-96 64-96 53 0", WHITE, 6), mirrored(rect(43, -12, 18, 38, colour, 9))]


def beret(colour):
    return [ellipse(-8, -56, 54, 22, colour, transform="rotate(-10)"), stroke("M-18-74L-20-83", colour, 5)]


def portraits(picture):
    """(person, background, coat, what is worn below the chin, what is worn on the head), in avatar order."""
    tiara = place(0, -66, crown(picture), scale=0.5)
    return [
        (Person(False, WARM, "parted", BLACK_HAIR), "#3e8bff", "#1d2c52", suit(RED), ""),
        (Person(True, FAIR, "long", BROWN), "#f0708f", "#b81f44", pearls(), earrings()),
        (Person(False, TAN, "quiff", BLACK_HAIR), "#f0a030", "#26262e", pendant(), shades()),
        (Person(True, FAIR, "bob", BLACK_HAIR), "#22b8a6", "#f3c94e", pendant(), ""),
        (
            Person(False, FAIR, "parted", SILVER, True, True),
            "#8a5fe0",
            "#3a2a58",
            suit(GOLD),
            glasses("#a8781f"),
        ),
        (Person(True, FAIR, "ponytail", BLOND), "#4aa8f0", "#f2f5fa", hood("#ff8fae"), ""),
        (
            Person(False, WARM, "cropped", BROWN, moustache=True),
            "#e0683c",
            "#35506e",
            hood(RED),
            brimmed_hat("#a9703c", "#4a2c18"),
        ),
        (Person(True, DEEP, "curls", BLACK_HAIR), "#f2c040", "#148a66", pendant(), earrings()),
        (Person(False, FAIR, "fringe", BROWN), "#35b86b", "#e8ecf4", hood("#c4cddd"), headphones(RED)),
        (Person(True, WARM, "bun", BLACK_HAIR), "#a468e8", "#f4eefc", pearls(), [earrings(), tiara]),
        (Person(False, DEEP, "cropped", BLACK_HAIR, True), "#2cb4d8", "#f0f0f0", bow_tie(NIGHT), ""),
        (Person(True, FAIR, "long", AUBURN), "#3aa874", "#23304e", pendant(), glasses("#3a2a30")),
        (Person(False, WARM, "cropped", BLACK_HAIR), "#ec5a5f", "#f2b632", hood("#d4941a"), cap("#2456b8")),
        (Person(True, WARM, "bob", "#8a5a3a"), "#f5a66b", "#2c3e66", pearls(), beret("#c62f48")),
        (
            Person(False, FAIR, "cropped", BLOND),
            "#6c82b0",
            "#20222c",
            bow_tie(RED),
            brimmed_hat("#30343f", RED),
        ),
        (Person(True, TAN, "long", "#d9cdf5"), "#5560e0", "#17182a", pendant(), [shades(), earrings()]),
    ]


def make():
    voices = []
    for index in range(len(portraits(Picture(1)))):
        picture = Picture(256, centred=True)
        person, background, coat, collar, headwear = portraits(picture)[index]
        figure = [
            person.back_hair(),
            person.neck(),
            path(SHOULDERS, picture.linear(lighter(coat, 0.1), darker(coat, 0.15))),
            collar,
            person.head(picture),
            headwear,
        ]
        picture.add(
            circle(
                0,
                0,
                126,
                picture.radial(
                    lighter(background, 0.35),
                    background,
                    darker(background, 0.3),
                    centre=(0.5, 0.35),
                    radius=0.7,
                ),
            ),
            place(0, -11, figure, scale=ZOOM),
            ring(0, 0, 125, lighter(background, 0.45), 5),
        ).save(f"avatar/{index:02}")
        voices.append(f"{index}:{'f' if person.female else 'm'}\n")
    asset_path("text/Avatar.txt").write_text("".join(voices))
