"""The four effects. Those with a pitch are in the music's key."""

from .instruments import chime, glide, harp, puff, woodblock
from .track import Track

LOUDNESS = -15


def tap() -> bytes:
    """A drop on wood. Heard most often, so a little softer than the rest."""
    track = Track(0.18)
    track.add(0, woodblock("D5", 0.14))
    track.add(0, glide(620, 1180, 0.07), 0.45)
    return track.wav(LOUDNESS - 3, wet=0.1)


def blast() -> bytes:
    """A soft explosion, and the flutter of feathers after it."""
    track = Track(0.7)
    track.add(0, glide(260, 55, 0.32), 0.8)
    track.add(0, puff(1100, 0.5), 1.5)
    for flap in range(5):
        track.add(0.14 + 0.07 * flap, puff(2800, 0.08), 0.6 * 0.7**flap, pan=0.4 * (-1) ** flap)
    return track.wav(LOUDNESS, wet=0.25)


def knock() -> bytes:
    """A hollow bonk, and two falling cheeps."""
    track = Track(0.55)
    track.add(0, woodblock("A3", 0.24))
    track.add(0, glide(520, 190, 0.14), 0.6)
    track.add(0, puff(4000, 0.03), 0.6)
    track.add(0.1, glide(2350, 1480, 0.12), 0.3)
    track.add(0.22, glide(1760, 880, 0.2), 0.26)
    return track.wav(LOUDNESS, wet=0.2)


def fanfare() -> bytes:
    """Chimes that run up the home chord."""
    track = Track(1.3)
    for step, note in enumerate(("D5", "F#5", "A5", "D6", "F#6", "A6")):
        track.add(0.065 * step, chime(note, 0.9), 1 - 0.08 * step, pan=-0.4 + 0.16 * step)
    for note in ("D4", "A4"):
        track.add(0, harp(note), 0.7)
    return track.wav(LOUDNESS, wet=0.45)
