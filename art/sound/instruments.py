"""Each instrument returns one note as a list of samples."""

import math
import random
from functools import cache

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(note: str) -> float:
    """The frequency of a note such as "F#4"."""
    above_a4 = SEMITONES[note[0]] + note.count("#") + 12 * (int(note[-1]) - 4) - 9
    return 440 * 2 ** (above_a4 / 12)


def _times(seconds: float) -> list[float]:
    return [index / RATE for index in range(round(seconds * RATE))]


def _eased(samples: list[float], attack: float, release: float) -> list[float]:
    """Starts and ends at zero, so that no note clicks."""
    last = len(samples) - 1
    return [
        sample * math.sin(math.pi / 2 * min(1, index / (attack * RATE), (last - index) / (release * RATE))) ** 2
        for index, sample in enumerate(samples)
    ]


def _struck(frequency: float, seconds: float, partials, attack: float) -> list[float]:
    """A partial is (multiple of the frequency, strength, rate of decay)."""
    samples = [
        sum(
            strength * math.exp(-decay * t) * math.sin(math.tau * frequency * multiple * t)
            for multiple, strength, decay in partials
        )
        for t in _times(seconds)
    ]
    return _eased(samples, attack, seconds / 4)


@cache
def harp(note: str) -> list[float]:
    # A string plucked at a fifth of its length, whose overtones die first.
    partials = [(n, math.sin(n * math.pi / 5.3) / n**1.5, 1.4 + 1.1 * n) for n in range(1, 10)]
    return _struck(pitch(note), 1.8, partials, 0.004)


@cache
def bass(note: str, seconds: float) -> list[float]:
    # The overtones carry the line on small loudspeakers.
    return _struck(pitch(note), seconds, [(1, 1, 1.1), (2, 0.55, 1.8), (3, 0.25, 3), (4, 0.1, 5)], 0.012)


@cache
def chime(note: str, seconds=1.2) -> list[float]:
    return _struck(pitch(note), seconds, [(1, 1, 4), (2, 0.2, 7), (4, 0.12, 14), (5.4, 0.04, 26)], 0.002)


def woodblock(note: str, seconds: float) -> list[float]:
    decay = 5 / seconds
    return _struck(pitch(note), seconds, [(1, 1, decay), (2.4, 0.4, 2 * decay), (3.9, 0.2, 3 * decay)], 0.001)


def _hiss(seconds: float, cutoff: float) -> list[float]:
    source, share = random.Random(1), 1 - math.exp(-math.tau * cutoff / RATE)
    first = second = 0.0
    samples = []
    for _ in _times(seconds):
        first += share * (source.uniform(-1, 1) - first)
        second += share * (first - second)
        samples.append(second / math.sqrt(share))
    return samples


@cache
def flute(note: str, seconds: float) -> list[float]:
    frequency, phase, samples = pitch(note), 0.0, []
    for t, breath in zip(_times(seconds), _hiss(seconds, 350)):
        # A player lets vibrato in only once the note has settled.
        vibrato = min(1, max(0, t - 0.2) * 2) * math.sin(math.tau * 5 * t)
        phase += math.tau * frequency * (1 + 0.004 * vibrato - 0.008 * math.exp(-40 * t)) / RATE
        tone = math.sin(phase) + 0.24 * math.sin(2 * phase) + 0.1 * math.sin(3 * phase) + 0.025 * math.sin(4 * phase)
        air = breath * math.sin(2 * phase) * (0.05 + 0.25 * math.exp(-18 * t))
        samples.append((tone * (1 + 0.08 * vibrato) + air) * (1 - 0.3 * t / seconds))
    return _eased(samples, 0.05, min(0.3, seconds / 3))


@cache
def drone(note: str, seconds: float) -> list[float]:
    """Two slightly detuned voices that swell and fade."""
    partials = [(n * detune, 0.5 / n**2, 0) for n in (1, 2, 3) for detune in (0.9985, 1.0015)]
    return _struck(pitch(note), seconds, partials, seconds / 3)


def glide(start: float, end: float, seconds: float) -> list[float]:
    """A dying tone that slides between two frequencies."""
    phase, samples = 0.0, []
    for t in _times(seconds):
        phase += math.tau * start * (end / start) ** (t / seconds) / RATE
        samples.append((math.sin(phase) + 0.25 * math.sin(2 * phase)) * math.exp(-3 * t / seconds))
    return _eased(samples, 0.002, seconds / 4)


def puff(cutoff: float, seconds: float) -> list[float]:
    samples = [noise * math.exp(-4.5 * t / seconds) for t, noise in zip(_times(seconds), _hiss(seconds, cutoff))]
    return _eased(samples, 0.002, seconds / 4)
