"""The lobby's illustrations, one for each kind of game: 480 by 360 on a transparent ground."""

from kit.lettering import HANGUL, text
from kit.motifs import chip, laurel, trophy
from kit.palette import BLACK, BLUE, GOLD, GOLD_DARK, GREEN, NIGHT, POLISHED_GOLD, RED, WHITE
from kit.playing_cards import (
    ACE,
    CLUBS,
    CORNER,
    DIAMONDS,
    HEARTS,
    HEIGHT,
    KING,
    QUEEN,
    SPADES,
    WIDTH,
    four_colour,
    midnight,
    plain,
)
from kit.props import chip_stack, coin_stack, rays, sparks
from kit.svg import Picture, around, circle, ellipse, path, place, polar, rect, ring, sector, stroke

CHIP_RED, CHIP_BLUE, CHIP_BLACK, CHIP_GREEN, PURPLE = "#d62c3c", "#2468dc", "#2a2c38", "#16955c", "#8a4ce0"
FLOWER_RED = "#cf2028"


def fanned(faces, step, scale):
    """Cards spread from a point below the picture's middle."""
    shadow = rect(-8, 4, WIDTH + 8, HEIGHT + 6, BLACK, CORNER + 4, fill_opacity=0.25)
    turns = [(i - (len(faces) - 1) / 2) * step for i in range(len(faces))]
    return [
        place(0, 190, place(-WIDTH / 2, -HEIGHT - 170, shadow, face), scale=scale, rotate=turn)
        for face, turn in zip(faces, turns)
    ]


def hand(picture, deck, cards, step, scale):
    return fanned([deck(picture, rank, suit) for rank, suit in cards], step, scale)


def holdem(picture):
    return [
        hand(picture, plain, ((ACE, HEARTS), (KING, SPADES)), 23, 0.63),
        place(-150, 118, chip_stack(picture, 7, CHIP_RED), scale=0.9),
        place(-84, 144, chip_stack(picture, 3, CHIP_BLUE), scale=0.9),
        place(150, 136, chip_stack(picture, 5, CHIP_BLACK, GOLD), scale=0.9),
    ]


def omaha(picture):
    return [
        hand(picture, four_colour, ((ACE, CLUBS), (ACE, DIAMONDS), (KING, SPADES), (QUEEN, HEARTS)), 17, 0.6),
        place(-48, 142, chip_stack(picture, 4, PURPLE), scale=0.85),
        place(44, 146, chip_stack(picture, 2, CHIP_GREEN), scale=0.85),
    ]


def shortdeck(picture):
    six_plus = chip(picture, CHIP_RED, face=text("6+", 0, 13, 38, WHITE, spacing=-2))
    return [
        place(-16, 0, hand(picture, midnight, ((5, SPADES), (6, HEARTS), (ACE, SPADES)), 19, 0.62)),
        place(-130, 140, chip_stack(picture, 4, CHIP_BLACK, GOLD), scale=0.85),
        place(128, 92, six_plus, scale=1.45, rotate=10),
    ]


def tournament(picture):
    return [
        place(0, -8, laurel(picture.linear(*POLISHED_GOLD)), scale=2.9),
        place(0, 0, trophy(picture), scale=2.9),
        place(-128, 142, coin_stack(picture, 4), scale=0.8),
        place(130, 142, coin_stack(picture, 6), scale=0.8),
    ]


def sitandgo(picture):
    gold = picture.linear(*POLISHED_GOLD, end=(0.5, 1))
    stopwatch = [
        rect(-12, -134, 24, 30, GOLD_DARK),
        rect(-26, -150, 52, 22, gold, 7),
        place(0, 0, rect(-13, -134, 26, 26, gold, 5), rotate=42),
        circle(0, 0, 114, gold),
        circle(0, 0, 99, picture.linear(WHITE, "#d5deee"), stroke=GOLD_DARK, stroke_width=3),
        path(sector(0, 78, 0, 120), "#28c0d8", fill_opacity=0.55),
        around(12, stroke("M0-90V-79", NIGHT, 4)),
        stroke("M0 0V-62", NIGHT, 7),
        place(0, 0, stroke("M0 16V-76", RED, 5), rotate=120),
        circle(0, 0, 10, gold),
    ]
    return [
        place(-112, 0, place(-WIDTH / 2, -HEIGHT / 2, plain(picture, ACE, SPADES)), scale=0.52, rotate=-18),
        place(34, 6, stopwatch),
        place(-92, 142, chip_stack(picture, 4, CHIP_BLUE), scale=0.85),
        place(156, 140, chip_stack(picture, 6, CHIP_RED), scale=0.85),
    ]


def flower_card(ground, *scene):
    bright = [
        circle(62, 296, 30, FLOWER_RED, stroke=WHITE, stroke_width=4),
        text("광", 62, 309, 36, WHITE, weight=1.5, font=HANGUL),
    ]
    return [
        rect(10, 0, 230, HEIGHT, FLOWER_RED, CORNER, stroke="#7c0e14", stroke_width=3),
        rect(23, 13, 204, 324, ground, 6),
        scene,
        bright,
    ]


def blossom(x, y, colour, scale=1):
    petals = around(5, ellipse(0, -14, 11, 14, colour, stroke="#a01830", stroke_width=1.5))
    return place(x, y, petals, circle(0, 0, 6, "#ffd84a"), scale=scale, rotate=x)


def matgo(picture):
    paper, ink = "#fdf6e6", "#1c1a1e"
    crowns = [
        path(f"M{x - 46} {y}a23 23 0 0 1 22-30a26 26 0 0 1 48 0a23 23 0 0 1 22 30Z", ink)
        for x, y in ((72, 200), (176, 236), (80, 270), (170, 322))
    ]
    pine = flower_card(
        paper,
        circle(92, 84, 56, FLOWER_RED),
        stroke("M120 332Q136 250 84 196M126 280L172 232", "#6a4020", 12),
        crowns,
    )
    blooms = [
        blossom(x, y, "#ff9db4", 1.15)
        for x, y in ((62, 52), (126, 60), (188, 50), (84, 116), (156, 122), (190, 168), (60, 176), (122, 178))
    ]
    curtain = [rect(23 + 34 * i, 222, 34, 115, ("#3a2c80", WHITE, "#f0a820")[i % 3]) for i in range(6)]
    cherry = flower_card(
        paper, stroke("M30 150Q120 130 214 70", ink, 6), blooms, curtain, rect(23, 214, 204, 14, ink)
    )
    moon = flower_card("#e83a2c", circle(118, 104, 68, paper), path("M23 240Q125 160 227 236V337H23Z", ink))
    return [
        fanned((pine, cherry, moon), 23, 0.62),
        place(-120, 140, coin_stack(picture, 3), scale=0.8),
        blossom(150, 124, "#ff7c9c", 1.3),
        blossom(100, 146, "#ffc0d0"),
    ]


def die(x, y, rotate, pips):
    spots = [circle(19 * i, 19 * j, 7, WHITE) for i, j in pips]
    return place(
        x,
        y,
        rect(-38, -32, 78, 78, "#7c0e1c", 15),
        rect(-38, -38, 76, 76, "#e22c40", 15),
        spots,
        rotate=rotate,
    )


def casino(picture):
    gold = picture.linear(*POLISHED_GOLD, end=(0.5, 1))
    colours = [CHIP_GREEN] + [CHIP_RED, "#181a22"] * 12
    step = 360 / len(colours)
    pockets = [
        path(sector(68, 118, step * i, step * (i + 1)), colour, stroke=GOLD, stroke_width=1.2)
        for i, colour in enumerate(colours)
    ]
    wheel = [
        circle(0, 0, 146, picture.linear("#9a5a2a", "#42200e"), stroke=GOLD, stroke_width=4),
        circle(0, 0, 123, gold),
        pockets,
        ring(0, 0, 92, GOLD, 2),
        circle(0, 0, 68, picture.radial("#b87434", "#5a2e14"), stroke=GOLD, stroke_width=4),
        place(0, 0, around(4, stroke("M0 0V-46", GOLD, 7), circle(0, -48, 8, gold)), rotate=25),
        circle(0, 0, 17, gold),
        circle(*polar(104, 50), 9, WHITE),
    ]
    corners = ((-1, -1), (1, 1), (-1, 1), (1, -1))
    return [
        place(0, -12, wheel),
        die(-150, 84, -18, corners + ((0, 0),)),
        die(-82, 122, 14, corners[:2]),
        place(142, 140, chip_stack(picture, 6, PURPLE), scale=0.9),
    ]


TILES = (
    (holdem, GREEN),
    (omaha, BLUE),
    (shortdeck, "#ff8a3c"),
    (tournament, GOLD),
    (sitandgo, "#28c0d8"),
    (matgo, "#ff6a6a"),
    (casino, PURPLE),
)


def make():
    for draw, light in TILES:
        picture = Picture(480, 360, centred=True)
        picture.add(
            ellipse(0, 0, 240, 180, picture.glow(light, 0.9)),
            place(0, 0, rays(picture, 240, light, 0.7), scale=(1, 0.75)),
            draw(picture),
            sparks((-186, -112, 30), (178, -128, 38), (208, -78, 18), (-208, 24, 16)),
        ).save(f"games/{draw.__name__}")
