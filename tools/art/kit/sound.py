"""Sounds as lists of samples from -1 to 1: synthesis, speech (espeak-ng) and effects (sox)."""

import math
import random
import subprocess
import wave
from array import array

from . import asset_path

RATE = 22050
MALE = "ko+m3"
FEMALE = "ko+f3"

_RAW = f"-t raw -r {RATE} -c 1 -e floating-point -b 32".split()
_SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def pitch(note):
    """The frequency of a note such as "A4" or "F#5"."""
    steps = _SEMITONES[note[0]] + note.count("#") + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** (steps / 12)


def _times(seconds):
    return [index / RATE for index in range(int(seconds * RATE))]


def _shaped(samples, attack, decay):
    """Rises over `attack` seconds, dies away at `decay` a second and ends without a click."""
    release = min(0.02 * RATE, len(samples) / 4)
    return [
        sample
        * min(1, index / (attack * RATE), (len(samples) - index) / release)
        * math.exp(-decay * index / RATE)
        for index, sample in enumerate(samples)
    ]


def tone(frequency, seconds, decay=8, partials=((1, 1),), glide=1, attack=0.003):
    """A note of (ratio, strength) partials whose pitch ends at `glide` times where it began."""
    audible = [(ratio, level) for ratio, level in partials if ratio * frequency < RATE / 2]
    samples, phase = [], 0
    for time in _times(seconds):
        phase += math.tau * frequency * glide ** (time / seconds) / RATE
        samples.append(sum(level * math.sin(phase * ratio) for ratio, level in audible))
    return _shaped(samples, attack, decay)


def noise(seconds, low, high, decay=30, attack=0.001, seed=0):
    """A burst of noise between two frequencies."""
    source = random.Random(seed)
    white = [source.uniform(-1, 1) for _ in _times(seconds)]
    return _shaped(effect(white, f"highpass {low} lowpass {high}"), attack, decay)


def mix(*layers):
    """The sum of (start in seconds, samples[, gain]) layers."""
    total = []
    for layer in layers:
        start, samples, gain = (*layer, 1)[:3]
        offset = int(start * RATE)
        total += [0.0] * (offset + len(samples) - len(total))
        for index, sample in enumerate(samples, offset):
            total[index] += sample * gain
    return total


def _sox(source_format, data, effects):
    command = ["sox", "-R", "-V1", *source_format, "-", *_RAW, "-", *effects.split()]
    return list(array("f", subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout))


def _peak(samples):
    return max(abs(sample) for sample in samples)


def effect(samples, effects):
    """The samples through a chain of sox effects, such as "pad 0 0.3 reverb 40"."""
    headroom = 4 * _peak(samples)
    quiet = array("f", (sample / headroom for sample in samples))
    return [sample * headroom for sample in _sox(_RAW, quiet.tobytes(), effects)]


def speak(words, voice=MALE, speed=155, height=50):
    """Spoken words, trimmed of silence and warmed; `height` is the pitch, 0 to 99."""
    command = ["espeak-ng", "-v", voice, "-s", str(speed), "-p", str(height), "--stdout", words]
    spoken = subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout
    trim = "silence 1 0.005 0.1% reverse"
    warm = "highpass 80 bass 3 lowpass 6500 pad 0 0.12 reverb 18 60 30"
    return _sox(["-t", "wav"], spoken, f"gain -6 {trim} {trim} {warm}")


def save(name, samples, loudness=0.16):
    """Writes the clip `name` ("FOLDER/NAME") with `loudness` as the RMS of its loudest 0.1 s."""
    window = RATE // 10
    energy = max(
        sum(sample * sample for sample in samples[start : start + window])
        for start in range(0, len(samples), window // 4)
    )
    gain = min(loudness / math.sqrt(energy / window), 0.9 / _peak(samples))
    with wave.open(str(asset_path(f"sounds/{name}.wav")), "wb") as clip:
        clip.setparams((1, 2, RATE, 0, "NONE", ""))
        clip.writeframes(array("h", (round(sample * gain * 32767) for sample in samples)).tobytes())
