"""The plants of the twelve months, as parts that the flower cards are composed of."""

import math

from .brush import (BLUE, DEEP_RED, GREEN, INK, MOSS, ORANGE, PAPER, PINK, RED, VIOLET, WHITE,
                    YELLOW, curve, dot, leaf, limb, line, outline, put, towards, shape, spokes)


def pine_tuft(x, y, radius):
    """A dome of needles standing on (x, y)."""
    edge = [towards(x, y, radius * (1 if step % 2 else 0.86), 168 + step * 204 / 26) for step in range(27)]
    edge = [(min(max(across, 3), 97), min(down, 157)) for across, down in edge]
    needles = spokes(x, y, radius * 0.3, radius * 0.74, range(205, 340, 26))
    return [shape(outline(edge + [(x, y + radius * 0.3)]), INK), line(needles, MOSS, 1)]


def pine(x, top, radius=17):
    """A tiered pine from `top` down to the foot of the card."""
    parts = [limb([(x, top - radius - 13), (x, top)], 1.5, 4, INK)]
    parts += [line(f"M{x - 4} {y - 4}L{x} {y}L{x + 4} {y - 4}", INK, 1.4)
              for y in (top - radius - 6, top - radius - 1)]
    for tier, y in enumerate(range(top, 165, 15)):
        sway = 4 if tier % 2 else -3
        parts.append(pine_tuft(x + sway, min(y, 153), radius + min(tier, 3) * 2))
    return parts


def plum_blossom(x, y, radius):
    petals = [towards(x, y, radius * 0.56, x * 7 + step * 72) for step in range(5)]
    return [
        [dot(*centre, radius * 0.47 + 0.9, INK) for centre in petals],
        [dot(*centre, radius * 0.47, RED) for centre in petals],
        line(spokes(x, y, 0, radius * 0.55, range(0, 360, 45)), YELLOW, 0.8),
        dot(x, y, radius * 0.24, YELLOW),
    ]


def plum(branches, blossoms, buds):
    """`branches` are (points, width at the root); `blossoms` are (x, y, radius)."""
    return [
        [limb(points, width, 1.4, INK) for points, width in branches],
        [dot(x, y, 3, RED, INK) for x, y in buds],
        [plum_blossom(*blossom) for blossom in blossoms],
    ]


def cherry_blossom(x, y, radius):
    petal = shape("M0 0C-6-3-6-8-2-10.4L0-8.6 2-10.4C6-8 6-3 0 0Z", PINK, RED, 0.8)
    flower = [put(petal, turn=step * 72) for step in range(5)]
    flower += [dot(0, 0, 4, WHITE), line(spokes(0, 0, 0, 5, range(-90, 270, 72)), RED, 1), dot(0, 0, 1.8, RED)]
    return put(flower, x, y, turn=x * 11 + y * 5, scale=radius / 10)


def cherry(centres):
    """A cloud of blossoms over dark young leaves."""
    leaves = [leaf(x, y, 21, x * 13 + y * 7, 4.6, INK if index % 2 else DEEP_RED)
              for index, (x, y) in enumerate(centres)]
    return [leaves, [cherry_blossom(x, y, 12.5 - index % 3) for index, (x, y) in enumerate(centres)]]


def frond(points, colours, size=11):
    """A stem with pairs of leaflets that shrink towards its tip."""
    spine = curve(points, max(2, round(math.dist(points[0], points[-1]) / 21)))
    parts = [limb(points, 2, 0.8, INK)]
    for index in range(1, len(spine)):
        (x0, y0), (x, y) = spine[index - 1], spine[index]
        heading = math.degrees(math.atan2(y - y0, x - x0))
        length = size * (1.15 - 0.4 * index / len(spine))
        for side in (-1, 1):
            colour = colours[(index * 2 + side) % len(colours)]
            parts.append(leaf(x, y, length, heading + side * 52, length * 0.25, colour))
    parts.append(leaf(x, y, length, heading, length * 0.25, colours[0]))
    return parts


def wisteria(*stems):
    canopy = [leaf(x, 4, 24, 60 + x * 37 % 60, 4.5, INK) for x in range(14, 92, 10)]
    return [canopy, [frond(stem, [INK], 15) for stem in stems]]


def bush_clover(*stems):
    return [frond(stem, [RED, RED, DEEP_RED, RED, RED, RED, INK], 15) for stem in stems]


def iris_flower(x, y, scale=1, turn=0):
    fall = [shape("M0 0C6-7 19-5 21 6C22 13 17 17 14 19C13 10 7 6 0 3Z", BLUE, INK),
            line("M3 0Q11-1 15 6", YELLOW, 2)]
    standard = shape("M0 0C-7-7-6-17 0-24C6-17 7-7 0 0Z", VIOLET, INK)
    return put([
        put(standard, turn=-34, scale=0.8), put(standard, turn=34, scale=0.8), standard,
        fall, put(fall, flip=True),
        shape("M0 0C-10 6-9 18 0 24C9 18 10 6 0 0Z", BLUE, INK), line("M0 3V14", YELLOW, 2.4),
    ], x, y, turn, scale)


def iris(tips, flowers, ground=156):
    """Sword leaves reaching to `tips`, and `flowers` (x, y, scale, turn) on their stalks."""
    parts = []
    for index, (x, y) in enumerate(tips):
        root = 50 + (x - 50) * 0.62
        middle = (root + (x - root) * 0.3, (ground + y) / 2)
        parts.append(limb([(root, ground), middle, (x, y)], 10, 0, GREEN if index % 3 == 1 else INK))
    for x, y, scale, turn in flowers:
        parts += [limb([(x - turn / 2, ground), (x, y)], 3, 2.4, GREEN), iris_flower(x, y, scale, turn)]
    return parts


def peony_flower(x, y, radius):
    petal = "M0 0C-9-3-13-11-10-16Q-8-20-4-18.5Q0-22 4-18.5Q8-20 10-16C13-11 9-3 0 0Z"
    flower = []
    for count, scale, colour in ((7, 1, DEEP_RED), (6, 0.76, RED), (5, 0.48, RED)):
        flower += [put(shape(petal, colour, PINK, 0.7 / scale), turn=step * 360 / count + count * 20, scale=scale)
                   for step in range(count)]
    flower += [dot(*towards(0, 0, 2.6, angle), 1.3, YELLOW) for angle in range(0, 360, 60)]
    return put([flower, dot(0, 0, 1.5, YELLOW)], x, y, scale=radius / 20)


def leaf_spray(x, y, heading, length=26):
    """Three broad veined leaves from one point."""
    return [leaf(x, y, length * share, heading + turn, length * 0.24, INK, MOSS)
            for turn, share in ((-42, 0.85), (42, 0.85), (0, 1))]


def peony(sprays, flowers):
    stalks = [limb([(50, 156), ((x + 50) / 2 + 4, (y + 156) / 2), (x, y)], 4, 2.5, INK) for x, y, _ in flowers]
    return [stalks, [leaf_spray(*spray) for spray in sprays], [peony_flower(*flower) for flower in flowers]]


def pampas_hill(left, peak, right):
    """The black hill, by the height of its outline at both edges and in the middle."""
    grass = "".join(f"M{x + row * 5 % 11} {y + 17}q1-10 7-16"
                    for row, y in enumerate(range(peak + 15, 140, 16)) for x in range(8, 82, 11))
    return [shape(f"M3 {left}Q22 {peak} 50 {peak}T97 {right}V156H3Z", INK), line(grass, "#6d7078", 0.9)]


def chrysanthemum_flower(x, y, radius, colour):
    petal = "M0 0L-2-7.5Q-2-10.4 0-10.4T2-7.5Z"
    flower = [dot(0, 0, 10.4, INK)]
    flower += [put(shape(petal, colour, DEEP_RED, 0.35), turn=step * 22.5) for step in range(16)]
    flower += [put(shape(petal, colour, DEEP_RED, 0.5), turn=step * 30 + 10, scale=0.62) for step in range(12)]
    return put([flower, dot(0, 0, 2.5, RED if colour == YELLOW else YELLOW)], x, y, scale=radius / 10)


def chrysanthemum(sprays, flowers):
    stalks = [limb([(46, 156), ((x + 46) / 2 - 4, (y + 156) / 2), (x, y)], 3, 2, INK) for x, y, _ in flowers]
    heads = [chrysanthemum_flower(*flower, ORANGE if index % 3 == 2 else YELLOW)
             for index, flower in enumerate(flowers)]
    return [stalks, [leaf_spray(*spray, length=20) for spray in sprays], heads]


def stream(y):
    ripples = "".join(f"M6 {y + drop}q11-6 22 0t22 0t22 0t22 0" for drop in (7, 14))
    return [shape(f"M3 {y}q12-7 23.5 0t23.5 0t23.5 0t23.5 0V156H3Z", BLUE), line(ripples, WHITE, 1.3)]


def maple_leaf(x, y, radius, colour):
    lobes = ((-125, 0.55), (-82, 0.8), (-41, 0.95), (0, 1.08), (41, 0.95), (82, 0.8), (125, 0.55))
    edge = [(0, radius * 0.16)]
    for angle, reach in lobes:
        edge += [towards(0, 0, radius * reach * 0.62, angle - 106), towards(0, 0, radius * reach, angle - 90),
                 towards(0, 0, radius * reach * 0.62, angle - 74), towards(0, 0, radius * 0.44, angle - 70)]
    veins = spokes(0, 0, 0, radius * 0.62, [angle - 90 for angle, _ in lobes[1:-1]])
    body = [shape(outline(edge), colour, INK, 0.6), line(veins, DEEP_RED if colour == YELLOW else YELLOW, 0.55)]
    return put(body, x, y, turn=130 + (x * 17 + y * 29) % 110)


def maple(branch, centres):
    colours = (RED, ORANGE, RED, INK, RED, YELLOW)
    return [limb(branch, 5, 1.5, INK),
            [maple_leaf(x, y, 22 - index % 3, colours[index % 6]) for index, (x, y) in enumerate(centres)]]


def paulownia_leaf(x, y, scale, turn):
    blade = "M0-19C8-27 24-22 25-8C26 0 23 6 25 12C19 12 16 13 13 15C9 20 4 22 0 28" \
            "C-4 22-9 20-13 15C-16 13-19 12-25 12C-23 6-26 0-25-8C-24-22-8-27 0-19Z"
    veins = "M0-16V20M0-12Q12-10 19 6M0-12Q-12-10-19 6M0-2Q7 2 9 11M0-2Q-7 2-9 11"
    return put([shape(blade, INK, PAPER, 0.9), line(veins, MOSS, 1.1)], x, y, turn, scale)


def paulownia_spike(x, top, foot):
    parts = [line(f"M{x} {top}V{foot}", INK, 2), dot(x, top, 3.6, VIOLET, INK)]
    for row, y in enumerate(range(top + 9, min(top + 36, foot - 4), 10)):
        reach = 5.5 + row
        parts.append(line(f"M{x - reach} {y}L{x} {y + 5}L{x + reach} {y}", INK, 1.3))
        parts += [dot(x + side * reach, y, 3.6, VIOLET, INK) for side in (-1, 1)]
    return parts


def paulownia(spikes, leaves):
    return [[paulownia_spike(*spike) for spike in spikes], [paulownia_leaf(*blade) for blade in leaves]]


def willow(*strands):
    """Drooping strands, each (x, length), under a black crown."""
    parts = [shape("M4 4H96V16Q84 26 72 18Q60 28 46 19Q26 30 4 22Z", INK)]
    for x, length in strands:
        parts.append(line(f"M{x} 14V{14 + length}", INK, 1.2))
        parts += [leaf(x, y, 14, 90 + side * 24, 2.2, INK if side < 0 else GREEN)
                  for y in range(16, 12 + length, 9) for side in (-1, 1)]
    return parts
