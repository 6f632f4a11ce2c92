"""The 48 flower cards, the bonus cards, the bomb dummies and the back."""

from kit import lettering, svg
from kit.svg import Picture

from . import figures, plants
from .brush import (BLUE, DEEP_RED, FRAME_RED, GREEN, INK, ORANGE, PAPER, RED, VIOLET, WHITE, YELLOW,
                    caption, dot, line, put, shape)

WIDTH, HEIGHT = 100, 160

BRIGHTS = {0, 8, 28, 40, 44}
ANIMALS = {4, 12, 16, 20, 24, 29, 32, 36, 45}
RED_RIBBONS = (1, 5, 9)
GRASS_RIBBONS = (13, 17, 25)
BLUE_RIBBONS = (21, 33, 37)
GODORI = (4, 12, 29)
RAIN_RIBBON = 46
DOUBLE_PI = {41, 47}

_LIGHT_CHARACTER = "M0-11V-1M-7.5-8.5L-5-4.5M7.5-8.5L5-4.5M-11-.5H11M-3.5 0Q-3.5 8-9.5 10M3.5 0V7Q3.5 10 7 10Q10 10 10 6.5"
_GRASS_RIBBON_COLOUR = "#f7661f"
_HANJA_FONT = "nanum/NanumBarunGothicBold.ttf"


def _ground(colour, top=4, bottom=156):
    return svg.rect(4, top, 92, bottom - top, colour)


def _ribbon(colour, words="", ink=WHITE):
    letters = [caption(letter, 0, y, 23, ink, lettering.HANGUL_SERIF, weight=1.5)
               for letter, y in zip(words, (-15, 13))]
    strip = "M-13-47L17-44C11-16 19 14 14 48L-16 44C-11 14-19-16-13-47Z"
    return put([shape(strip, PAPER, PAPER, 5), shape(strip, colour, INK, 1.4), letters], 54, 78, turn=9)


def _red_ribbon():
    return _ribbon(RED, "홍단")


def _blue_ribbon():
    return _ribbon(BLUE, "청단")


def _grass_ribbon():
    return _ribbon(_GRASS_RIBBON_COLOUR, "초단", INK)


def _pine():
    pine = plants.pine
    return [
        [dot(66, 34, 26, RED), pine(14, 76, 13), pine(88, 92, 12), figures.crane(), plants.pine_tuft(32, 155, 21)],
        [pine(24, 66), pine(74, 48), _red_ribbon()],
        [pine(70, 42), pine(27, 84)],
        [pine(36, 54), pine(74, 100, 15)],
    ]


def _plum():
    plum = plants.plum
    return [
        [figures.cloud(68, 20), plum(
            [([(78, 156), (66, 126), (76, 104), (84, 70), (76, 42)], 11), ([(70, 112), (50, 101), (14, 108)], 6),
             ([(68, 134), (48, 132), (40, 146)], 5)],
            [(76, 48, 12), (20, 110, 11), (50, 130, 12), (82, 124, 10)], [(86, 72), (40, 147)]),
         figures.warbler()],
        [plum([([(30, 156), (20, 120), (28, 86), (18, 44)], 10), ([(24, 134), (60, 136), (82, 104), (82, 20)], 6)],
              [(20, 52, 12), (80, 22, 11), (20, 98, 11), (78, 130, 13), (42, 140, 10)], [(85, 70), (83, 92)]),
         _red_ribbon()],
        [plum([([(28, 156), (42, 120), (36, 92), (60, 58), (66, 16)], 12), ([(42, 122), (68, 112), (84, 78)], 6),
               ([(40, 88), (24, 66), (22, 40)], 5)],
              [(66, 32, 14), (26, 62, 13), (74, 106, 14), (50, 80, 10)], [(22, 40), (84, 76), (66, 13), (31, 136)])],
        [plum([([(72, 156), (56, 124), (64, 96), (40, 62), (46, 18)], 12), ([(58, 128), (32, 122), (16, 92)], 6),
               ([(60, 90), (80, 66), (80, 30)], 5)],
              [(44, 46, 14), (78, 62, 13), (28, 116, 14), (64, 126, 10)], [(80, 30), (16, 90), (47, 17), (52, 80)])],
    ]


def _cherry():
    cherry = plants.cherry
    twig = plants.limb
    return [
        [cherry([(42, 20), (62, 18), (80, 26), (18, 44), (36, 42), (56, 40), (78, 48), (20, 68), (42, 66), (62, 62),
                 (82, 70)]), figures.curtain()],
        [cherry([(46, 18), (66, 20), (82, 32), (20, 46), (30, 64), (18, 84), (82, 58), (80, 104), (22, 116), (76, 130),
                 (56, 140), (34, 138)]), _red_ribbon()],
        [twig([(96, 20), (62, 50), (46, 90), (24, 136)], 7, 1.5, INK),
         cherry([(54, 22), (76, 32), (36, 46), (58, 50), (76, 64), (24, 74), (46, 82), (62, 102), (30, 112), (44, 130)])],
        [twig([(4, 40), (38, 62), (58, 98), (78, 138)], 7, 1.5, INK),
         cherry([(46, 26), (72, 30), (22, 54), (46, 54), (70, 76), (28, 84), (50, 90), (78, 108), (40, 116), (62, 130)])],
    ]


def _wisteria():
    wisteria = plants.wisteria
    return [
        [wisteria([(22, 10), (18, 44), (21, 80)], [(50, 10), (46, 36), (46, 66)], [(78, 8), (80, 22), (82, 38)]),
         figures.cuckoo()],
        [wisteria([(24, 10), (18, 70), (24, 136)], [(52, 10), (54, 70), (52, 138)], [(78, 10), (83, 60), (80, 122)]),
         _grass_ribbon()],
        [wisteria([(26, 10), (20, 54), (24, 104)], [(50, 10), (47, 74), (54, 138)], [(76, 10), (79, 46), (77, 88)])],
        [wisteria([(30, 10), (21, 72), (28, 136)], [(52, 10), (52, 44), (49, 82)], [(72, 10), (80, 62), (72, 120)])],
    ]


def _iris():
    iris = plants.iris
    return [
        [_ground(BLUE, top=112), iris([(10, 46), (24, 60), (50, 44), (64, 56), (90, 50)],
                                      [(70, 34, 1, 8), (32, 58, 0.9, -10)], ground=116), figures.bridge()],
        [iris([(10, 70), (24, 84), (38, 60), (66, 70), (84, 60), (92, 88)], [(76, 28, 0.85, 8), (22, 58, 0.75, -8)]),
         _grass_ribbon()],
        [iris([(10, 60), (26, 76), (40, 88), (72, 80), (88, 44), (92, 96)], [(54, 44, 1.3, 4)])],
        [iris([(10, 92), (18, 44), (48, 50), (60, 90), (84, 78), (92, 100)], [(68, 36, 1.05, 10), (34, 80, 1, -8)])],
    ]


def _peony():
    peony = plants.peony
    return [
        [peony([(40, 120, 200), (62, 118, -35), (50, 132, 140), (62, 132, 35)], [(56, 118, 27)]),
         figures.butterfly(66, 32, 22, 1.1), figures.butterfly(32, 68, -24, 1)],
        [peony([(30, 84, -110), (70, 100, -45), (40, 132, 170), (70, 44, 60), (30, 100, 150)],
               [(74, 132, 19), (32, 48, 19)]), _blue_ribbon()],
        [peony([(42, 76, 150), (62, 76, 35), (50, 122, 200), (54, 128, -20), (60, 44, -50)], [(50, 56, 29)])],
        [peony([(56, 50, 190), (66, 60, 70), (48, 112, 10), (40, 124, 130), (54, 140, -10)],
               [(66, 40, 22), (36, 98, 25)])],
    ]


def _bush_clover():
    clover = plants.bush_clover
    return [
        [clover([(26, 156), (19, 100), (24, 46)], [(50, 156), (46, 80), (52, 22)], [(72, 156), (80, 90), (76, 30)]),
         figures.boar()],
        [clover([(30, 156), (19, 100), (22, 46)], [(50, 156), (52, 80), (48, 20)], [(72, 156), (82, 96), (80, 28)]),
         _grass_ribbon()],
        [clover([(34, 156), (22, 110), (22, 60)], [(50, 156), (48, 86), (56, 22)], [(66, 156), (77, 118), (80, 76)])],
        [clover([(32, 156), (22, 122), (20, 86)], [(48, 156), (49, 100), (40, 46)], [(66, 156), (78, 94), (74, 24)])],
    ]


def _pampas():
    hill = plants.pampas_hill
    geese = [figures.goose(66, 28, YELLOW), figures.goose(36, 54, ORANGE), figures.goose(68, 76, YELLOW)]
    return [
        [_ground(RED), dot(53, 54, 31, WHITE), hill(112, 94, 112)],
        [hill(116, 98, 112), geese],
        [hill(100, 72, 88)],
        [hill(84, 76, 106)],
    ]


def _chrysanthemum():
    flowers = plants.chrysanthemum
    cup = [figures.sake_cup(), caption("壽", 0, -3, 21, YELLOW, _HANJA_FONT, weight=0.3)]
    return [
        [flowers([(44, 62, 170), (66, 66, 30), (50, 36, -110)], [(70, 34, 21), (30, 60, 18), (78, 74, 13)]),
         plants.stream(130), put(cup, 54, 110, turn=-12, scale=1.1)],
        [flowers([(28, 84, 150), (72, 92, -20), (40, 134, 190), (74, 44, 70), (28, 112, 200)],
                 [(26, 52, 18), (74, 130, 18), (78, 24, 14)]), _blue_ribbon()],
        [flowers([(50, 66, 170), (58, 76, 10), (42, 130, 190), (50, 132, -10)],
                 [(62, 38, 24), (30, 96, 20), (76, 106, 14)])],
        [flowers([(52, 46, -40), (40, 84, 160), (44, 138, 190), (54, 136, -10), (66, 76, -50)],
                 [(36, 52, 22), (68, 102, 22), (76, 24, 13)])],
    ]


def _maple():
    maple = plants.maple
    return [
        [maple([(96, 16), (66, 30), (36, 30)], [(46, 22), (76, 24), (62, 42), (22, 42), (80, 60), (70, 78)]),
         figures.deer()],
        [maple([(96, 16), (60, 40), (26, 90), (40, 140)],
               [(76, 24), (46, 20), (22, 52), (80, 64), (22, 90), (80, 104), (30, 128), (68, 136)]), _blue_ribbon()],
        [maple([(96, 20), (60, 50), (44, 90), (50, 136)],
               [(68, 26), (32, 46), (72, 62), (44, 76), (24, 100), (72, 100), (50, 130)])],
        [maple([(4, 34), (40, 54), (58, 92), (48, 136)],
               [(48, 32), (76, 46), (26, 70), (76, 110), (58, 80), (28, 106), (54, 132)])],
    ]


def _paulownia():
    tree = plants.paulownia
    return [
        [figures.phoenix(), tree([], [(26, 122, 0.95, 25), (70, 126, 1.05, -15)])],
        [_ground(RED, top=104), tree([(24, 40, 90), (52, 16, 80), (79, 32, 90)],
                                     [(28, 100, 0.9, 30), (72, 100, 0.9, -30), (50, 94, 1, 0)])],
        [tree([(24, 50, 110), (52, 22, 100), (79, 42, 110)],
              [(28, 124, 0.95, 25), (72, 124, 0.95, -25), (50, 104, 1.1, 0)])],
        [tree([(40, 26, 100), (72, 16, 100)], [(66, 92, 1.05, -25), (32, 104, 1.05, 25), (58, 128, 1, -5)])],
    ]


def _willow():
    willow = plants.willow
    return [
        [willow((13, 76), (26, 34), (88, 22)), plants.stream(136), figures.rain_man(), figures.frog(24, 106)],
        [willow((14, 50), (30, 38), (48, 46), (66, 36), (86, 110)), figures.swallow()],
        [willow((14, 110), (28, 84), (46, 124), (70, 120), (86, 96)), _ribbon(RED)],
        [figures.storm_gate()],
    ]


_MONTHS = (_pine, _plum, _cherry, _wisteria, _iris, _peony, _bush_clover, _pampas, _chrysanthemum, _maple,
           _paulownia, _willow)


def _label(words, colour, ink):
    """The plate along the foot of a card that is worth several pi."""
    return [svg.rect(9, 125, 58, 26, colour, 7, stroke=INK, stroke_width=1.5), caption(words, 38, 138, 21, ink, max_width=50)]


def _kind_mark(number):
    """Kept at the left edge, which is what shows of a card in a pile."""
    if number in BRIGHTS:
        return [dot(26, 134, 18.5, WHITE, INK), dot(26, 134, 16, RED), put(line(_LIGHT_CHARACTER, WHITE, 3), 26, 133.5)]
    if number in ANIMALS:
        return [dot(19, 141, 11.5, GREEN, WHITE, 1.6), caption("열", 19, 141, 14.5, WHITE)]
    if number in DOUBLE_PI:
        return _label("쌍피", YELLOW, DEEP_RED)
    return []


def _month_tab(number):
    """The month's number, on a colour that tells the card's kind."""
    colour, ink = PAPER, INK
    if number in BRIGHTS:
        colour = YELLOW
    elif number in ANIMALS:
        colour, ink = GREEN, WHITE
    elif number in BLUE_RIBBONS:
        colour, ink = BLUE, WHITE
    elif number in (*RED_RIBBONS, RAIN_RIBBON):
        colour, ink = RED, WHITE
    elif number in GRASS_RIBBONS:
        colour = _GRASS_RIBBON_COLOUR
    return [shape("M4 4H29V20Q29 27 22 27H4Z", colour, FRAME_RED, 1.6),
            lettering.text(str(number // 4 + 1), 16.8, 23, 19.5, ink, max_width=19.5)]


def _bonus(worth, words, colour):
    rays = svg.around(12, svg.path("M0 0L-6-45H6Z", WHITE, fill_opacity=0.22))
    coins = [figures.coin(50 + (index - (worth - 1) / 2) * 25, 107, 15) for index in range(worth)]
    return [
        _ground(colour), svg.place(50, 62, rays), caption("보너스", 50, 20, 18, WHITE),
        lettering.text(str(worth), 50, 86, 68, YELLOW, edge=INK, edge_width=2.5, weight=2),
        coins, _label(words, YELLOW, DEEP_RED),
    ]


def _dummy():
    return [_ground("#ffe9b8"), svg.place(50, 74, svg.path(svg.star(14, 45, 32), ORANGE)),
            figures.bomb(48, 76, 27), caption("폭탄", 50, 135, 24, DEEP_RED)]


def _framed(painting):
    """The frame goes on last and covers whatever the painting spills over its edge."""
    return [
        _ground(PAPER), painting,
        svg.rect(2.75, 2.75, 94.5, 154.5, "none", 4.5, stroke=FRAME_RED, stroke_width=5.5),
        svg.rect(0.4, 0.4, 99.2, 159.2, "none", 6.8, stroke="#7c0c12", stroke_width=0.8),
    ]


def faces():
    """The drawing of every card, in card-number order."""
    flowers = [painting for month in _MONTHS for painting in month()]
    paintings = [[painting, _kind_mark(number), _month_tab(number)] for number, painting in enumerate(flowers)]
    paintings += [_bonus(2, "쌍피", BLUE), _bonus(3, "쓰리피", VIOLET), _dummy(), _dummy()]
    return [_framed(painting) for painting in paintings]


def blossom_crest(radius, colour):
    """The five-petalled crest of the card back and the mat, about the origin."""
    petal = line("M0-4C-11-8-9-20 0-20S11-8 0-4M0-7V-12", colour, 1.3) + dot(0, -13.5, 1.2, colour)
    return svg.place(0, 0, svg.around(5, petal), dot(0, 0, 2.4, colour), scale=radius / 20)


def _back():
    gold = "#f3c566"
    pebbles = "".join(f"M{x + row % 2 * 4} {y}h.1" for row, y in enumerate(range(14, 148, 4)) for x in range(14, 84, 8))
    return _framed([
        _ground(FRAME_RED), line(pebbles, "#a01017", 2.6),
        svg.rect(8, 8, 84, 144, "none", 4, stroke=gold, stroke_width=1, stroke_opacity=0.8),
        dot(50, 80, 27, DEEP_RED, gold, 1.4), svg.place(50, 80, blossom_crest(21, gold)),
    ])


def make():
    for number, face in enumerate(faces()):
        Picture(WIDTH, HEIGHT).add(face).save(f"matgo_cards/{number:02}")
    Picture(WIDTH, HEIGHT).add(_back()).save("matgo/back")
