"""Heads for the avatars and the court cards. The origin is between the eyes; a face is 86 wide."""

from dataclasses import dataclass

from .palette import WHITE, darker, lighter, mix
from .svg import circle, ellipse, mirrored, path, stroke

INK = "#2a1a1c"
FAIR, WARM, TAN, DEEP = "#ffdfc6", "#f6c9a0", "#d99e6e", "#9c6644"

_FACE = "M-43-14C-43-62 43-62 43-14V10C43 38 22 56 0 56C-22 56-43 38-43 10Z"
_SLIM_FACE = "M-42-14C-42-62 42-62 42-14V4C42 32 16 53 0 53C-16 53-42 32-42 4Z"

# Each style is (behind the head, over the brow, highlight).
_HAIR = {
    "parted": (
        "",
        "M-44 6C-54-20-52-48-32-56C-20-76 34-76 46-50C54-36 50-12 44 6L39-8L36-30C16-24-10-28-24-38C-30-30-37-26-39-8Z",
        "M-18-52C0-62 24-58 36-44",
    ),
    "quiff": (
        "",
        "M-44 4C-50-18-50-38-40-50C-40-72-10-84 14-78C26-76 36-78 44-82C46-72 46-62 42-52C50-38 49-16 44 4L39-10L35-34C14-42-14-42-35-34L-39-10Z",
        "M-26-50C-22-66 0-72 22-66",
    ),
    "fringe": (
        "",
        "M-44 8C-62-30-44-72 0-72C44-72 62-30 44 8L38-18L28-26L26-15L10-30L6-16L-10-32L-18-17L-26-28L-38-16Z",
        "M-30-48C-16-62 12-62 28-50",
    ),
    "cropped": (
        "",
        "M-44 2C-54-40-36-66 0-66C36-66 54-40 44 2L39-10L36-32Q0-42-36-32L-39-10Z",
        "M-22-52Q0-60 22-52",
    ),
    "long": (
        "M0-68C50-68 60-30 58 10C58 40 72 62 62 92H-62C-72 62-58 40-58 10C-60-30-50-68 0-68Z",
        "M-46 22C-60-40-34-68 0-68C38-68 60-40 46 22C42-6 30-22 14-38C2-20-24-16-36-10Q-42 0-46 22Z",
        "M-38-30C-30-48-14-56 2-56",
    ),
    "bob": (
        "M0-68C52-68 64-20 60 26Q58 54 30 56H-30Q-58 54-60 26C-64-20-52-68 0-68Z",
        "M-44 34C-66-30-40-68 0-68C40-68 66-30 44 34L37-18Q0-25-37-18Z",
        "M-32-42Q0-62 32-42",
    ),
    "bun": (
        "M-24-72A24 21 0 1 1 24-72L20-56H-20Z",
        "M-43 8C-58-36-36-66 0-66C36-66 58-36 43 8C38-16 16-22 0-40C-16-22-38-16-43 8Z",
        "M-36-30Q-28-50-10-55",
    ),
    "ponytail": (
        "M16-62C50-96 84-56 74-10C70 14 76 36 84 46C50 48 44 10 46-20Z",
        "M-43 10C-58-36-36-66 0-66C36-66 58-36 43 10C38-14 4-14-18-36C-26-22-40-14-43 10Z",
        "M-4-52Q22-52 36-32",
    ),
    "curls": (
        "M-30-64A24 24 0 0 1 8-74A24 24 0 0 1 46-58A22 22 0 0 1 64-22A22 22 0 0 1 64 16A22 22 0 0 1 40 48H-40"
        "A22 22 0 0 1-64 16A22 22 0 0 1-64-22A27 27 0 0 1-30-64Z",
        "M-44 4C-60-76 60-76 44 4Q34-6 34-22Q20-20 14-32Q0-24-12-33Q-20-20-34-22Q-34-6-44 4Z",
        "M-48-36Q-44-54-28-52M-12-60Q0-68 12-60",
    ),
}

BEARD = "M-43 6C-46 46-22 72 0 76C22 72 46 46 43 6C38 24 30 30 20 27Q0 20-20 27C-30 30-38 24-43 6Z"
MOUSTACHE = "M0 25C8 20 16 28 27 27C22 37 8 35 0 30Z"


@dataclass(frozen=True)
class Person:
    female: bool
    skin: str
    style: str
    hair: str
    beard: bool = False
    moustache: bool = False

    def back_hair(self):
        behind = _HAIR[self.style][0]
        return path(behind, darker(self.hair, 0.18)) if behind else ""

    def neck(self):
        half = 14 if self.female else 18
        return [
            path(f"M{-half} 36V62L-27 70L0 100L27 70L{half} 62V36Z", self.skin),
            path(f"M{-half} 36V56Q0 72 {half} 56V36Z", self._shade()),
        ]

    def head(self, picture):
        _, front, highlight = _HAIR[self.style]
        complexion = picture.linear(
            lighter(self.skin, 0.12), self.skin, mix(self.skin, self._shade(), 0.4), end=(1, 0.6)
        )
        return [
            mirrored(ellipse(43, 8, 7.5, 11, self.skin), ellipse(45, 8, 3, 6, self._shade())),
            path(_SLIM_FACE if self.female else _FACE, complexion),
            mirrored(ellipse(26, 21, 14, 10, picture.glow("#f0605c", 0.5 if self.female else 0.25))),
            path(BEARD, self.hair) if self.beard else "",
            mirrored(self._eye()),
            [circle(x + 2, 0, 1.7, WHITE) for x in (-18, 18)],
            stroke("M-4.5 20Q0 24 4.5 20", darker(self._shade(), 0.12), 2.4),
            self._mouth(),
            mirrored(path(MOUSTACHE, darker(self.hair, 0.15))) if self.moustache else "",
            path(front, picture.linear(lighter(self.hair, 0.08), darker(self.hair, 0.1))),
            stroke(highlight, lighter(self.hair, 0.4), 3.5, stroke_opacity=0.55),
        ]

    def _shade(self):
        return mix(self.skin, "#8a3d28", 0.28)

    def _eye(self):
        lid = "M9 3Q17-7 27 1L31-2" if self.female else "M9.5 2Q18-6 27 2"
        brow = "M10-12Q20-17 29-11" if self.female else "M9-11Q20-16 30-11"
        return [
            path("M9 3Q18-7 27 2Q19 12 9 3Z", WHITE),
            circle(18, 2.2, 5, "#4a2c1e"),
            circle(18, 2.2, 2.8, INK),
            stroke(lid, INK, 2.6),
            stroke(brow, darker(self.hair, 0.3), 2.4 if self.female else 4.4),
        ]

    def _mouth(self):
        if self.female:
            return [
                path("M-12 32Q-5 28 0 30Q5 28 12 32Q0 49-12 32Z", "#d8394f"),
                path("M-9 33H9Q0 40-9 33Z", WHITE),
            ]
        return path("M-13 34Q0 37 14 32Q11 43 0 43Q-9 43-13 34Z", WHITE, stroke="#8f3f36", stroke_width=1.6)
