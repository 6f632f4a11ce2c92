"""What the hold'em table is made of: felts, chips and the marks beside a seat."""

from kit.lettering import SERIF, text
from kit.motifs import CLUB, DIAMOND, HEART, SPADE, SUITS, chip, crown, laurel, motif
from kit.palette import BLACK, BLUE, GOLD, GOLD_DARK, NIGHT, POLISHED_GOLD, RED, WHITE, darker, lighter
from kit.svg import Picture, around, circle, path, place, polar, rect, ring, star

from icons import ICONS

TABLE_WIDTH, TABLE_HEIGHT = 2048, 1024
STRAIGHT = (TABLE_WIDTH - TABLE_HEIGHT) / 2  # From the middle to the centre of either rounded end.
RAIL, CLOTH, BETTING_LINE = 510, 420, 290  # Radii of the rounded ends.

# (label, body, inlay) by denomination.
CHIPS = (
    ("1", "#e4e8ef", "#2456b8"),
    ("10", "#d62c3c", WHITE),
    ("100", "#16955c", WHITE),
    ("1K", "#2468dc", WHITE),
    ("10K", "#7a3cc8", WHITE),
    ("100K", "#22242e", "#f5c95a"),
)


def stadium(radius, fill="none", **attributes):
    return rect(-STRAIGHT - radius, -radius, 2 * (STRAIGHT + radius), 2 * radius, fill, radius, **attributes)


def band(radius, colour, width, opacity=None, **attributes):
    return stadium(radius, stroke=colour, stroke_width=width, stroke_opacity=opacity, **attributes)


def along(radius, *parts):
    """Copies of the parts at even steps round the table, upright to its edge."""
    ends = [
        place(STRAIGHT, 0, place(*polar(radius, angle), parts, rotate=angle))
        for angle in (22.5, 67.5, 112.5, 157.5)
    ]
    sides = [place(170 * x, -radius, parts) for x in (-2, 0, 2)]
    return around(2, ends, sides)


def rail(leather):
    """The padding: ever narrower and lighter bands make it round."""
    middle, width, steps = RAIL - 35, 70, 10
    return [
        stadium(RAIL, darker(leather, 0.65)),
        [band(middle, lighter(leather, 0.3), width * (1 - i / steps) ** 0.8 - 4, 0.08) for i in range(steps)],
        [
            band(middle + side, lighter(leather, 0.45), 1.6, 0.45, stroke_dasharray="9 7")
            for side in (-24, 24)
        ],
        along(middle, rect(-1.5, -34, 3, 68, BLACK, fill_opacity=0.35)),
    ]


def cloth(picture, colour):
    light = picture.radial((0, lighter(colour, 0.08)), (0.55, colour), (1, darker(colour, 0.36)), radius=0.58)
    shadow = [band(CLOTH - width / 2, BLACK, width, 0.06) for width in range(6, 48, 6)]
    return [stadium(CLOTH, light), shadow]


def woven_suits():
    spots = [
        (64 * i, 64 * j, (i + 2 * j) // 2 % 4)
        for i in range(-14, 15)
        for j in range(-6, 7)
        if (i + j) % 2 == 0
    ]
    inside = [
        (x, y, suit) for x, y, suit in spots if max(0, abs(x) - STRAIGHT) ** 2 + y * y < (CLOTH - 24) ** 2
    ]
    return [motif(SUITS[suit], x, y, 30, BLACK, fill_opacity=0.06) for x, y, suit in inside]


def wordmark(ink):
    suits = [
        motif(suit, 44 * i - 66, 196, 24, ink, fill_opacity=0.2)
        for i, suit in enumerate((SPADE, HEART, DIAMOND, CLUB))
    ]
    return [place(0, 0, text("CARDROOM", 0, 166, 58, ink, font=SERIF, spacing=14), fill_opacity=0.18), suits]


def neon(radius, colour):
    return [
        [band(radius, colour, width, 0.12) for width in (30, 20, 12)],
        band(radius, lighter(colour, 0.5), 4),
    ]


def felt(picture, colour, leather, trim, ink, ornament):
    return picture.add(
        rail(leather),
        stadium(CLOTH + 22, picture.linear(*trim, end=(1, 1))),
        cloth(picture, colour),
        band(CLOTH, BLACK, 3, 0.5),
        ornament,
        wordmark(ink),
    )


def felts():
    """(cloth, leather, trim, ink, ornament): the four to choose from, then the boss shot's."""
    gilt = (GOLD_DARK, "#f7dc8c", GOLD_DARK, "#f7dc8c", GOLD_DARK)
    steel = ("#5d6a80", "#dfe6f2", "#5d6a80", "#dfe6f2", "#5d6a80")
    walnut = ("#4a2410", "#9a5a2a", "#5e3016", "#9a5a2a", "#4a2410")
    track = band((CLOTH + BETTING_LINE) / 2, BLACK, CLOTH - BETTING_LINE, 0.16)
    double_line = [band(BETTING_LINE, GOLD, 4, 0.5), band(BETTING_LINE - 12, GOLD, 1.5, 0.5)]
    wreath = place(0, -40, laurel(GOLD), scale=2.2, opacity=0.12)
    return (
        (
            "#0f7d52",
            "#3a2418",
            walnut,
            WHITE,
            [woven_suits(), band(BETTING_LINE, WHITE, 3, 0.22), band(CLOTH + 2, GOLD, 3)],
        ),
        (
            "#1659ad",
            "#161c2c",
            steel,
            WHITE,
            [
                track,
                band(BETTING_LINE, "#9fd0ff", 3, 0.5),
                along(355, motif(SPADE, 0, 0, 34, WHITE, fill_opacity=0.12)),
            ],
        ),
        (
            "#8f1830",
            "#24161a",
            gilt,
            GOLD,
            [double_line, wreath, along(BETTING_LINE + 26, motif(DIAMOND, 0, 0, 24, GOLD, fill_opacity=0.5))],
        ),
        (
            "#2e2c4a",
            "#14141e",
            ("#171728", "#2a2a48"),
            "#c9b4ff",
            [
                track,
                neon(CLOTH + 10, "#a560ff"),
                band(BETTING_LINE, "#3fdcf0", 3, 0.6, stroke_dasharray="26 16"),
            ],
        ),
        (
            "#a8500e",
            "#3a0e12",
            gilt,
            "#fff3c0",
            [
                track,
                double_line,
                neon(CLOTH + 10, "#ffc63a"),
                along(355, path(star(5, 28, 12), GOLD, fill_opacity=0.5)),
            ],
        ),
    )


def make_chips():
    for index, (label, body, inlay) in enumerate(CHIPS):
        top = Picture(256, centred=True)
        value = text(label, 0, 9.5, 27, inlay, spacing=-1, max_width=46)
        top.add(place(0, 0, chip(top, body, inlay, value), scale=2.56)).save(f"chip/{index:02}")

        edge = Picture(512, 32)
        edge.add(rect(0, 0, 512, 32, body), [rect(64 * i + 19, 0, 26, 32, inlay) for i in range(8)])
        edge.add(
            rect(
                0, 0, 512, 32, edge.linear((0, BLACK, 0.4), (0.2, BLACK, 0), (0.8, BLACK, 0), (1, BLACK, 0.4))
            )
        )
        edge.save(f"chip_edge/{index:02}")

        side = Picture(104, 56, centred=True)
        layers = [
            place(0, y, chip(side, darker(body, 0.3), darker(inlay, 0.2), " "), scale=(1, 0.42))
            for y in (5, 2, -1)
        ]
        side.add(layers, place(0, -5, chip(side, body, inlay), scale=(1, 0.42))).save(f"chip_side/{index:02}")


def badge(picture, colour, icon):
    disc = circle(
        0, 0, 44, picture.linear(lighter(colour, 0.2), darker(colour)), stroke=WHITE, stroke_width=4
    )
    return [disc, place(-30, -30, ICONS[icon], scale=1.25)]


def make_marks():
    dealer = Picture(96, centred=True)
    dealer.add(
        circle(0, 3, 44, "#59627a"),
        circle(0, -1, 44, dealer.linear(WHITE, "#d3d9e6")),
        ring(0, -1, 37, dealer.linear(*POLISHED_GOLD[1:]), 4),
        text("D", 1, 18, 54, NIGHT, weight=2),
    ).save("marks/dealer")
    badges = {
        "exit": (RED, "exit"),
        "away": ("#d98a1c", "away"),
        "reserved": (BLUE, "clock"),
        "tournament": ("#7a3cc8", "trophy"),
        "sit": ("#1fa97a", "plus"),
    }
    for name, (colour, icon) in badges.items():
        picture = Picture(96, centred=True)
        picture.add(badge(picture, colour, icon)).save(f"marks/{name}")
    picture = Picture(112, 96, centred=True)
    picture.add(place(0, 5, crown(picture))).save("marks/crown")
    for index, label in enumerate(("SB", "BB")):
        blind = Picture(96, centred=True)
        blind.add(
            circle(0, 0, 46, WHITE),
            ring(0, 0, 39, NIGHT, 2.5, stroke_opacity=0.45),
            text(label, 0, 16, 44, NIGHT, weight=1.5, spacing=-1),
        )
        blind.save(f"blind/{index:02}")


def make():
    for index, design in enumerate(felts()):
        felt(Picture(TABLE_WIDTH, TABLE_HEIGHT, centred=True), *design).save(f"felt/{index:02}")
    make_chips()
    make_marks()
