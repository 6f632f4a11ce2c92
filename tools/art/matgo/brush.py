"""The flat inks and brush strokes of the flower cards. Headings are degrees clockwise from the right."""

import math

from kit import lettering, svg

PAPER = "#fffaf0"
WHITE = "#ffffff"
INK = "#17161c"
RED = "#e3211f"
DEEP_RED = "#a8121b"
FRAME_RED = "#c4161c"
PINK = "#ffb9c4"
ORANGE = "#f58a1f"
YELLOW = "#ffd02e"
BROWN = "#87461a"
GREEN = "#137a45"
MOSS = "#69ad55"
BLUE = "#1f4fc4"
VIOLET = "#7446c2"


def outline(points):
    return svg.outline((round(x, 1), round(y, 1)) for x, y in points)


def shape(d, fill, edge=None, width=1):
    return svg.stroke(d, edge, width, fill) if edge else svg.path(d, fill)


def line(d, colour, width):
    return svg.stroke(d, colour, width)


def oval(x, y, rx, ry, fill, edge=None, width=1):
    return svg.ellipse(x, y, rx, ry, fill, stroke=edge, stroke_width=width if edge else None)


def dot(x, y, radius, fill, edge=None, width=1):
    return oval(x, y, radius, radius, fill, edge, width)


def put(parts, x=0, y=0, turn=0, scale=1, flip=False):
    return svg.place(x, y, parts, rotate=turn, scale=(-scale, scale) if flip else scale)


def towards(x, y, distance, heading):
    angle = math.radians(heading)
    return x + distance * math.cos(angle), y + distance * math.sin(angle)


def _pair(point):
    return f"{point[0]:.1f} {point[1]:.1f}"


def spokes(x, y, inner, outer, headings):
    """Path data of lines that radiate from a point."""
    return "".join(f"M{_pair(towards(x, y, inner, heading))}L{_pair(towards(x, y, outer, heading))}"
                   for heading in headings)


def curve(points, steps):
    """A Catmull-Rom spline through the points, sampled `steps` times between neighbours."""
    def blend(a, b, c, d, t):
        return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2

    padded = [points[0], *points, points[-1]]
    samples = [tuple(blend(*axis, step / steps) for axis in zip(*padded[index:index + 4]))
               for index in range(len(points) - 1) for step in range(steps)]
    return samples + [points[-1]]


def limb(points, root_width, tip_width, colour):
    """A stroke through the points that tapers from root to tip."""
    spine = curve(points, 6)
    last = len(spine) - 1
    left, right = [], []
    for index, point in enumerate(spine):
        (x0, y0), (x1, y1) = spine[max(index - 1, 0)], spine[min(index + 1, last)]
        heading = math.degrees(math.atan2(y1 - y0, x1 - x0))
        half = (root_width + (tip_width - root_width) * (index / last) ** 1.4) / 2
        left.append(towards(*point, half, heading - 90))
        right.append(towards(*point, half, heading + 90))
    return shape(outline(left + right[::-1]), colour)


def leaf(x, y, length, heading, half_width, colour, vein=None):
    """A leaf pointed at both ends, growing from (x, y)."""
    root, tip = _pair((x, y)), _pair(towards(x, y, length, heading))
    belly = towards(x, y, length * 0.5, heading)
    sides = [_pair(towards(*belly, half_width * 2, heading + turn)) for turn in (-90, 90)]
    blade = shape(f"M{root}Q{sides[0]} {tip}Q{sides[1]} {root}Z", colour)
    return [blade, line(spokes(x, y, length * 0.15, length * 0.8, [heading]), vein, 0.9)] if vein else blade


def caption(words, x, y, size, fill, font=lettering.HANGUL, **style):
    """Bold lettering centred on (x, y)."""
    style.setdefault("weight", size * 0.035)
    return lettering.text(words, x, y + size * 0.36, size, fill, font=font, **style)
