"""The four decks, their backs, and the fans of backs that stand for a seat's hidden hand."""

from kit.motifs import DIAMOND, SPADE, SPARK, crown, laurel, motif
from kit.palette import GOLD, GOLD_LIGHT, POLISHED_GOLD, WHITE, darker, lighter
from kit.playing_cards import DECKS, HEIGHT, RANKS, WIDTH, blank, frame
from kit.svg import Picture, around, circle, ellipse, outline, path, place, polar, ring, star, stroke


def ground(picture, colour, border=WHITE):
    paint = picture.radial(lighter(colour, 0.1), darker(colour, 0.3), radius=0.75)
    return [blank(border, darker(border)), frame(11, None, None, paint)]


def centred(*parts):
    return place(WIDTH / 2, HEIGHT / 2, *parts)


def crimson(picture):
    corners = ((0, -14), (10, 0), (0, 14), (-10, 0))
    cells = [(12 * i, 16.5 * j) for i in range(-7, 8) for j in range(-8, 9) if (i + j) % 2 == 0]
    lattice = "".join(outline((x + dx, y + dy) for dx, dy in corners) for x, y in cells)
    return [
        ground(picture, "#c41e35"),
        frame(21, WHITE, 2.5),
        centred(
            path(lattice, WHITE, fill_opacity=0.2),
            motif(DIAMOND, 0, 0, 170, "#8f1226", stroke=WHITE, stroke_width=2),
            motif(SPADE, 0, -2, 62, WHITE),
        ),
    ]


def sapphire(picture):
    petal = ellipse(0, -46, 24, 46, "none", stroke="#b9d6ff", stroke_width=1.3, stroke_opacity=0.7)
    stars = [motif(SPARK, x, y, 34 if x == 0 else 22, WHITE) for x in (-72, 0, 72) for y in (-124, 124)]
    return [
        ground(picture, "#1f56c4"),
        frame(21, "#b9d6ff", 2.5),
        centred(
            around(24, petal),
            stars,
            circle(0, 0, 38, "#123680", stroke=WHITE, stroke_width=3),
            path(star(8, 30, 13), WHITE),
        ),
    ]


def jade(picture):
    waves = "".join(
        f"M{x - radius} {y}a{radius} {radius} 0 0 1 {2 * radius} 0"
        for row, y in enumerate(range(-126, 150, 21))
        for x in range(-80 + row % 2 * 20, 81, 40)
        for radius in (19, 11)
    )
    return [
        ground(picture, "#0f8a60", "#fbf3dc"),
        frame(21, GOLD, 2.5),
        centred(
            stroke(waves, GOLD_LIGHT, 1.5, stroke_opacity=0.35),
            circle(0, 0, 58, "#09503a", stroke=GOLD, stroke_width=4),
            around(8, path("M0-10Q-17-30 0-49Q17-30 0-10Z", picture.linear(GOLD_LIGHT, GOLD))),
            circle(0, 0, 7, GOLD),
        ),
    ]


def onyx(picture):
    ends = [polar(1, angle) for angle in range(0, 360, 10)]
    reaches = [min(103 / max(abs(x), 0.01), 153 / max(abs(y), 0.01)) for x, y in ends]
    rays = "".join(f"M0 0L{x * reach:.1f} {y * reach:.1f}" for (x, y), reach in zip(ends, reaches))
    return [
        ground(picture, "#20222e", GOLD),
        frame(21, GOLD, 2.5),
        centred(
            stroke(rays, GOLD, 1.3, stroke_opacity=0.5),
            circle(0, 0, 74, "#12131b"),
            ring(0, 0, 74, GOLD, 3),
            laurel(picture.linear(*POLISHED_GOLD)),
            place(0, -6, crown(picture), scale=0.7),
        ),
    ]


BACKS = (crimson, sapphire, jade, onyx)


def fan(back, count):
    picture = Picture(200, 160)
    card = place(-WIDTH / 2, -HEIGHT - 120, back(picture))
    for i in range(count):
        turn = (i - (count - 1) / 2) * (20 if count == 2 else 13)
        picture.add(place(100, 182, card, scale=0.36, rotate=turn))
    return picture


def make():
    for deck, face in enumerate(DECKS, 1):
        for number in range(4 * len(RANKS)):
            suit, rank = divmod(number, len(RANKS))
            picture = Picture(WIDTH, HEIGHT)
            picture.add(face(picture, rank, suit)).save(f"cards{deck}/{number:02}")
    for index, back in enumerate(BACKS):
        picture = Picture(WIDTH, HEIGHT)
        picture.add(back(picture)).save(f"card_back/{index:02}")
        fan(back, 2).save(f"card_back_fan/{index:02}")
        fan(back, 4).save(f"card_back_fan/{index + len(BACKS):02}")
