"""Light, prizes and emblems for wins, jackpots and the shop."""

from kit.lettering import SERIF, text
from kit.motifs import SPADE, SPARK, coin, crown, laurel, motif, trophy
from kit.palette import GOLD, GOLD_DARK, GOLD_EDGE, GOLD_LIGHT, POLISHED_GOLD, WHITE, darker, lighter
from kit.props import coin_stack, rays, ribbon, sparks
from kit.svg import Picture, around, circle, mirrored, path, place, rect, ring, star, stroke

CRIMSON, VIOLET = "#c41e35", "#6a30c0"
MEDAL_METALS = ("#f0bf48", "#c3ccdb", "#cf8a50")

# The stacks of each pile of coins as (x, y, coins), back to front.
PILES = (
    ((-16, 50, 3),),
    ((-46, 46, 6), (36, 66, 3)),
    ((0, 26, 9), (-66, 66, 5), (50, 78, 3)),
    ((-44, 24, 11), (56, 30, 8), (-84, 80, 4), (14, 88, 6)),
    ((0, 4, 12), (-94, 36, 9), (94, 40, 8), (-54, 94, 5), (46, 100, 4)),
    ((-50, 6, 11), (50, 6, 11), (-106, 56, 8), (106, 56, 9), (0, 62, 12), (-62, 108, 4), (44, 112, 3)),
)


def draw(name, width, height, painter):
    picture = Picture(width, height, centred=True)
    picture.add(painter(picture)).save(f"fx/{name}")


def gold_star(picture):
    facets = around(5, path("M0 0V-50L14.1-19.4Z", GOLD_DARK, fill_opacity=0.35))
    return [stroke(star(5, 50, 24), GOLD_DARK, 3, picture.linear(*POLISHED_GOLD[:3])), facets]


def winner(picture):
    stars = mirrored(
        place(104, -42, gold_star(picture), scale=0.5, rotate=15),
        place(162, -30, gold_star(picture), scale=0.34, rotate=25),
    )
    return [stars, place(0, -50, crown(picture), scale=1.4), place(0, 48, ribbon(picture, "WINNER", CRIMSON))]


def jackpot(picture):
    reels = [
        place(
            108 * i,
            -52,
            rect(-48, -62, 96, 124, picture.linear("#b8c0d4", WHITE, WHITE, "#b8c0d4"), 10),
            text("7", 0, 38, 108, CRIMSON, GOLD_EDGE, 2, 3, font=SERIF),
        )
        for i in (-1, 0, 1)
    ]
    bulbs = [circle(30 * i, -130, 5.5, WHITE) for i in range(-5, 6)]
    return [
        place(0, 0, rays(picture, 320, GOLD), scale=(1, 0.62)),
        mirrored(
            place(226, 14, coin(picture), scale=0.75, rotate=20),
            place(236, -84, coin(picture), scale=0.5, rotate=-20),
        ),
        rect(
            -180,
            -144,
            360,
            190,
            picture.linear(lighter(VIOLET, 0.1), darker(VIOLET, 0.5)),
            26,
            stroke=GOLD,
            stroke_width=7,
        ),
        bulbs,
        reels,
        place(0, 86, ribbon(picture, "JACKPOT", VIOLET)),
        sparks((-190, -150, 50), (196, -156, 36)),
    ]


def boss_target(picture):
    """A crown in the cross-hairs, 200 across."""
    return [
        path(star(16, 100, 82), picture.linear("#ffd24a", "#f0621c")),
        circle(0, 0, 76, picture.radial("#e8384c", "#5c0a18"), stroke=GOLD_LIGHT, stroke_width=4),
        ring(0, 0, 60, GOLD, 2),
        around(4, stroke("M0-88V-54", WHITE, 5)),
        place(0, 0, crown(picture), scale=0.85),
    ]


def boss_shot(picture):
    return [
        place(0, 0, rays(picture, 320, "#ff7a2c"), scale=(1, 0.62)),
        place(0, -56, boss_target(picture), scale=1.35),
        place(0, 106, ribbon(picture, "BOSS SHOT", CRIMSON)),
    ]


def ticket(picture):
    shape = "M-140-76H140V-18A18 18 0 0 0 140 18V76H-140V18A18 18 0 0 0-140-18Z"
    face = [
        stroke(shape, GOLD_DARK, 4, picture.linear(*POLISHED_GOLD, end=(0.5, 1))),
        rect(-112, -60, 164, 120, picture.linear(CRIMSON, darker(CRIMSON, 0.35)), 8),
        stroke("M68-66V66", GOLD_EDGE, 3, stroke_dasharray="3 9"),
        text("TICKET", -30, 32, 38, GOLD_LIGHT, font=SERIF, max_width=142),
        [place(-30 + 36 * i, -26, gold_star(picture), scale=0.36 - 0.1 * abs(i)) for i in (-1, 0, 1)],
        motif(SPADE, 96, 0, 36, GOLD_EDGE),
    ]
    return place(0, 0, face, rotate=-8)


def medal(picture, rank):
    metal = MEDAL_METALS[rank - 1]
    return [
        mirrored(path("M-10-10L16-62H46L16-6Z", CRIMSON, stroke=darker(CRIMSON), stroke_width=2)),
        circle(0, 16, 45, picture.linear(lighter(metal, 0.6), metal, darker(metal, 0.35))),
        circle(
            0,
            16,
            35,
            picture.linear(darker(metal, 0.1), lighter(metal, 0.35)),
            stroke=darker(metal, 0.3),
            stroke_width=2,
        ),
        text(str(rank), 0, 35, 54, darker(metal, 0.65), weight=1.5),
    ]


def coin_pile(picture, size):
    stacks = [place(x, y, coin_stack(picture, count)) for x, y, count in PILES[size]]
    leaning = place(52 + 12 * size, 36 + 11 * size, coin(picture), scale=0.8, rotate=14)
    crowned = place(0, -126, crown(picture), scale=0.95) if size == len(PILES) - 1 else ""
    glints = (
        (-84, -30, 28),
        (92, -56, 34),
        (-104, -92, 22),
        (120, -104, 26),
        (-140, -44, 18),
        (66, -128, 20),
    )
    return [
        circle(0, 0, 160, picture.glow(GOLD, 0.3 + 0.1 * size)),
        place(0, 6, stacks, leaning, crowned, scale=0.92),
        sparks(*glints[: size + 1]),
    ]


def make():
    draw("glow", 256, 256, lambda picture: circle(0, 0, 128, picture.glow(GOLD_LIGHT)))
    draw("shadow", 256, 256, lambda picture: circle(0, 0, 128, picture.glow("#000000")))
    draw("rays", 512, 512, lambda picture: rays(picture, 256, "#ffdf80"))
    draw(
        "spark",
        128,
        128,
        lambda picture: [
            circle(0, 0, 48, picture.glow(GOLD)),
            motif(SPARK, 0, 0, 124, GOLD_LIGHT),
            motif(SPARK, 0, 0, 60, WHITE, 45),
        ],
    )
    draw("star", 128, 128, lambda picture: place(0, 5, gold_star(picture), scale=1.2))
    draw("coin", 128, 128, lambda picture: place(0, 0, coin(picture), scale=1.25))
    draw("laurel", 320, 320, lambda picture: place(0, -6, laurel(picture.linear(*POLISHED_GOLD)), scale=2.5))
    draw("trophy", 320, 320, lambda picture: place(0, 0, trophy(picture), scale=3.1))
    draw("ribbon", 640, 150, lambda picture: ribbon(picture, " ", CRIMSON))
    draw("winner", 640, 240, winner)
    draw("jackpot", 640, 400, jackpot)
    draw("boss_shot", 640, 400, boss_shot)
    draw("boss_mark", 208, 208, boss_target)
    draw("ticket", 320, 200, ticket)
    for rank in range(1, len(MEDAL_METALS) + 1):
        draw(f"medal_{rank}", 128, 128, lambda picture: medal(picture, rank))
    for size in range(len(PILES)):
        draw(f"coins_{size}", 320, 320, lambda picture: coin_pile(picture, size))
