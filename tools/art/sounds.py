"""The sounds of the controls and of the hold'em table."""

import random

from kit.sound import FEMALE, MALE, effect, mix, noise, pitch, save, speak, tone

BELL = ((1, 1), (2, 0.35), (3, 0.12), (4.2, 0.05))
BRASS = tuple((harmonic, 1 / harmonic**1.3) for harmonic in range(1, 9))
CLAY = ((1, 1), (1.47, 0.7), (2.09, 0.5), (2.9, 0.25))

QUIET, SOFT, NORMAL = 0.05, 0.09, 0.15

CALLS = {"check": "체크", "call": "콜", "raise": "레이즈", "fold": "폴드", "allin": "올인"}
POCKET_PAIRS = ("aces", "kings", "queens", "jacks", "tens", "low")


def hall(samples, tail=0.5):
    return effect(samples, f"pad 0 {tail} reverb 45 50 70 reverse fade t {tail} reverse")


def bells(notes, gap, ring=0.5):
    return mix(*((gap * i, tone(pitch(note), ring, 4 / ring, BELL)) for i, note in enumerate(notes.split())))


def brass(*chords):
    """A phrase of (notes, seconds) chords."""
    layers, start = [], 0
    for notes, seconds in chords:
        for note in notes.split():
            for detune in (0.998, 1.003):
                layers.append((start, tone(pitch(note) * detune, seconds, 1.8, BRASS, attack=0.025), 0.3))
        start += seconds
    return mix(*layers)


def drum(seconds=0.5):
    return mix((0, tone(130, seconds, 9, glide=0.4)), (0, noise(0.08, 200, 2000, 50), 0.5))


def cymbal(seconds=1.2):
    return noise(seconds, 4000, 10000, 4 / seconds)


def chips(count, seconds):
    scatter = random.Random(count)
    layers = []
    for i in range(count):
        start = seconds * (i + scatter.uniform(0, 0.6)) / count if i else 0
        clack = mix(
            (0, tone(scatter.uniform(2100, 3000), 0.06, 95, CLAY, attack=0.0004)),
            (0, noise(0.02, 1500, 8000, 220)),
        )
        layers.append((start, clack, scatter.uniform(0.5, 1)))
    return mix(*layers)


def slide(seconds=0.12, seed=0):
    return noise(seconds, 1400, 6000, 2.5 / seconds, seconds * 0.6, seed)


def snap(seed=0):
    """A card slid out and laid down."""
    return mix(
        (0, slide(0.1, seed)),
        (0.08, noise(0.05, 600, 5000, 110, seed=seed)),
        (0.08, tone(180, 0.06, 60), 0.3),
    )


def shuffle():
    riffle = [
        (0.55 * (i / 28) ** 0.85, noise(0.03, 1200, 7000, 150, seed=i), 0.5 + i / 56) for i in range(28)
    ]
    return mix(*riffle, (0.58, slide(0.2), 0.9), (0.76, snap(), 0.8))


def fanfare():
    phrase = brass(
        ("G4 E4", 0.14),
        ("G4 E4", 0.14),
        ("G4 E4", 0.14),
        ("C5 G4 E4", 0.42),
        ("A4 F4", 0.2),
        ("B4 G4 D4", 0.2),
        ("E5 C5 G4 C4", 1),
    )
    return hall(mix((0, phrase), (0.42, drum()), (1.24, drum()), (1.24, cymbal(), 0.5)))


def boss_shot():
    stabs = [(notes, 0.2) for notes in ("A3 E4", "A3 E4", "C4 G4", "A3 E4", "D4 A4", "E4 B4")]
    beats = [(0.4 * i, drum(), 1.2) for i in range(4)]
    return hall(mix((0, brass(*stabs, ("A3 E4 A4 C#5", 1.1))), *beats, (1.2, cymbal(), 0.6)))


def sad_horn():
    notes = (("A#3", 0.32, 0.98), ("A3", 0.32, 0.98), ("G#3", 0.32, 0.98), ("G3", 0.9, 0.93))
    layers = (
        (0.35 * i, tone(pitch(note), seconds, 1.5, BRASS, glide, 0.09))
        for i, (note, seconds, glide) in enumerate(notes)
    )
    return hall(effect(mix(*layers), "lowpass 1500 tremolo 6 35"), 0.3)


def make_controls():
    save(
        "ui/click",
        mix((0, tone(950, 0.07, 70, BELL, 0.8, 0.001)), (0, noise(0.015, 2000, 7000, 250), 0.4)),
        SOFT,
    )
    save("ui/click_soft", tone(620, 0.06, 70, glide=0.85), QUIET)
    save("ui/click_chip", chips(2, 0.07), SOFT)
    save("ui/open", bells("E5 B5", 0.055, 0.2), SOFT)
    save("ui/close", bells("B5 E5", 0.05, 0.15), QUIET)


def make_table():
    sparkle = "C6 E6 G6 C7 G6 C7 E7"
    clips = {
        "cardshuffle": (shuffle(), SOFT),
        "carddeal": (snap(1), QUIET),
        "paper": (slide(0.2), QUIET),
        "flipcard": (mix(*((0.13 * i, snap(i)) for i in range(3))), SOFT),
        "turncard": (snap(4), SOFT),
        "rivercard": (mix((0, snap(5)), (0.08, drum(0.3), 0.3)), SOFT),
        "chip": (chips(1, 0), QUIET),
        "chip2": (chips(7, 0.3), SOFT),
        "decide": (bells("A5", 0, 0.14), SOFT),
        "turn": (bells("G5 D6", 0.08, 0.3), QUIET),
        "timer": (tone(1180, 0.09, 50, ((1, 1), (2.7, 0.3))), SOFT),
        "allin_back": (
            hall(
                mix(
                    (0, noise(0.45, 500, 5000, 0, 0.45), 0.5), (0.42, drum(0.8)), (0.42, chips(16, 0.6), 0.25)
                )
            ),
            NORMAL,
        ),
        "win": (hall(mix((0, bells("C5 E5 G5 C6 E6", 0.08, 0.8)), (0.3, chips(14, 0.7), 0.3))), NORMAL),
        "jackpot": (mix((0, fanfare()), (1.2, bells(f"{sparkle} {sparkle}", 0.08), 0.35)), NORMAL),
        "pangpare": (fanfare(), NORMAL),
        "tournaend": (
            hall(mix((0, bells("G5 E5 C5 G5 C6", 0.21, 1.2)), (0.84, bells("C4 G4 E5", 0, 1.4), 0.5))),
            SOFT,
        ),
        "wawawa": (sad_horn(), NORMAL),
        "bossshot": (boss_shot(), NORMAL),
    }
    for name, (samples, loudness) in clips.items():
        save(f"holdem/{name}", samples, loudness)
    # The better the pair, the longer the run.
    run = "C5 E5 G5 C6 E6 G6 C7".split()
    for index, pair in enumerate(POCKET_PAIRS):
        save(f"holdem/pair_{pair}", hall(bells(" ".join(run[: len(run) - index]), 0.06), 0.3), SOFT)
    for name, word in CALLS.items():
        save(f"holdem/mm_{name}", speak(f"{word}!", MALE, 150, 38), NORMAL)
        save(f"holdem/mw_{name}", speak(f"{word}!", FEMALE, 150, 60), NORMAL)


def make():
    make_controls()
    make_table()
