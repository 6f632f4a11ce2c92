"""SVG Tiny 1.2 as strings. Keyword arguments are attributes: `stroke_width=2` is stroke-width="2"."""

import math

from . import asset_path


def number(value):
    return f"{round(value, 3) + 0:g}" if isinstance(value, (int, float)) else value


def _joined(parts):
    return "".join(part if isinstance(part, str) else _joined(part) for part in parts)


def element(tag, *children, **attributes):
    """One element. Children are strings or nested iterables of them; None attributes are left out."""
    written = "".join(
        f' {name.replace("_", "-")}="{number(value)}"'
        for name, value in attributes.items()
        if value is not None
    )
    body = _joined(children)
    return f"<{tag}{written}>\n{body}</{tag}>\n" if body else f"<{tag}{written}/>\n"


def group(*children, **attributes):
    return element("g", *children, **attributes)


def place(x, y, *children, scale=1, rotate=0, **attributes):
    """The children scaled (by one factor or an (x, y) pair), turned clockwise, then moved to x, y."""
    transform = f"translate({number(x)} {number(y)})"
    if rotate:
        transform += f" rotate({number(rotate)})"
    if scale != 1:
        factors = scale if isinstance(scale, tuple) else (scale,)
        transform += f" scale({' '.join(f'{factor:.5g}' for factor in factors)})"
    return group(*children, transform=transform, **attributes)


def mirrored(*children):
    """The children and their reflection across x = 0."""
    body = _joined(children)
    return body + group(body, transform="scale(-1 1)")


def around(count, *children):
    """`count` copies of the children, turned evenly about the origin."""
    body = _joined(children)
    return "".join(group(body, transform=f"rotate({number(360 * i / count)})") for i in range(count))


def path(d, fill=None, **attributes):
    return element("path", d=d, fill=fill, **attributes)


def stroke(d, colour, width, fill="none", **attributes):
    """A path drawn with a round pen."""
    pen = {"stroke_linecap": "round", "stroke_linejoin": "round", **attributes}
    return path(d, fill, stroke=colour, stroke_width=width, **pen)


def circle(x, y, radius, fill=None, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ring(x, y, radius, colour, width, **attributes):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **attributes)


def ellipse(x, y, rx, ry, fill=None, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def rect(x, y, width, height, fill=None, radius=None, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def polar(radius, degrees):
    """The point at that distance from the origin, clockwise from straight up."""
    angle = math.radians(degrees)
    return radius * math.sin(angle), -radius * math.cos(angle)


def outline(points):
    """Path data of the closed polygon through the points."""
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + "Z"


def star(points, outer, inner):
    """Path data of a star about the origin, one point up."""
    return outline(polar(inner if i % 2 else outer, 180 * i / points) for i in range(2 * points))


def sector(inner, outer, start, end):
    """Path data of a piece of a ring about the origin, between two angles under 180 degrees apart."""
    corners = (polar(outer, start), polar(outer, end), polar(inner, end), polar(inner, start))
    a, b, c, d = (f"{number(x)} {number(y)}" for x, y in corners)
    back = f"A{number(inner)} {number(inner)} 0 0 0 {d}" if inner else ""
    return f"M{a}A{number(outer)} {number(outer)} 0 0 1 {b}L{c}{back}Z"


class Picture:
    """One SVG file being drawn. A centred picture has its origin in the middle.

    A gradient stop is a colour, spread evenly with the others, or (offset, colour[, opacity]).
    """

    def __init__(self, width, height=None, centred=False):
        self.width = width
        self.height = height or width
        self._centred = centred
        self._gradients = {}
        self._parts = []

    def add(self, *parts):
        self._parts.append(_joined(parts))
        return self

    def linear(self, *stops, start=(0, 0), end=(0, 1), **attributes):
        """A paint that runs across each shape's box, top to bottom by default."""
        line = {"x1": start[0], "y1": start[1], "x2": end[0], "y2": end[1]}
        return self._paint("linearGradient", stops, {**line, **attributes})

    def radial(self, *stops, centre=(0.5, 0.5), radius=0.5, **attributes):
        """A paint that spreads from a point of each shape's box."""
        disc = {"cx": centre[0], "cy": centre[1], "r": radius}
        return self._paint("radialGradient", stops, {**disc, **attributes})

    def glow(self, colour, opacity=1):
        """A paint that fades to nothing at the edge of an ellipse: soft light or soft shadow."""
        falloff = ((0, 1), (0.25, 0.72), (0.5, 0.34), (0.75, 0.09), (1, 0))
        return self.radial(*((offset, colour, opacity * share) for offset, share in falloff))

    def save(self, name):
        """Writes the sprite `name` ("FOLDER/NAME")."""
        asset_path(f"pictures/{name}.svg").write_text(self.document())

    def document(self):
        gradients = [
            element(tag, stops, id=identity, **dict(attributes))
            for (tag, stops, attributes), identity in self._gradients.items()
        ]
        body = place(self.width / 2, self.height / 2, self._parts) if self._centred else self._parts
        return element(
            "svg",
            element("defs", gradients) if gradients else "",
            body,
            xmlns="http://www.w3.org/2000/svg",
            version="1.2",
            baseProfile="tiny",
            width=self.width,
            height=self.height,
            viewBox=f"0 0 {self.width} {self.height}",
        )

    def _paint(self, tag, stops, attributes):
        written = ""
        for index, stop in enumerate(stops):
            if isinstance(stop, str):
                stop = (index / (len(stops) - 1), stop)
            offset, colour, opacity = (*stop, None)[:3]
            written += element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
        key = (tag, written, tuple(attributes.items()))
        return f"url(#{self._gradients.setdefault(key, f'g{len(self._gradients)}')})"
