"""A slow waltz in D for flute, harp and bass: a tune, its answer, a higher middle, and the way home."""

import random

from .instruments import bass, chime, drone, flute, harp
from .track import Track

BEAT = 60 / 96
BAR = 3 * BEAT
LOUDNESS = -15.5

# The bass note, then the harp's notes from the lowest up.
CHORDS = {
    "D": "D2 D3 A3 D4 F#4",
    "D/F#": "F#2 D3 A3 D4 F#4",
    "Em": "E2 E3 B3 D4 G4",
    "F#m": "F#2 F#3 A3 C#4 F#4",
    "G": "G2 G3 B3 D4 G4",
    "A": "A2 E3 A3 C#4 E4",
    "Asus": "A2 E3 A3 D4 E4",
    "Bm": "B2 F#3 B3 D4 F#4",
}

# A bar is its chord and its melody, each note with its length in beats; "-" is a rest.
OPENING = [
    ("D", "A4:1 D5:1.5 E5:.5"),
    ("D/F#", "F#5:1.5 A5:.5 F#5:1"),
    ("G", "E5:.5 D5:.5 B4:1 D5:1"),
    ("D", "A4:2.5 -:.5"),
]
QUESTION = [
    ("Bm", "B4:1 D5:1 F#5:1"),
    ("Em", "G5:1.5 F#5:.5 E5:.5 D5:.5"),
    ("Asus", "E5:2 D5:.5 B4:.5"),
    ("A", "C#5:2 -:1"),
]
ANSWER = [
    ("Em", "B4:.5 D5:.5 G5:1.5 F#5:.5"),
    ("A", "E5:1.5 D5:.5 C#5:1"),
    ("D", "D5:3"),
    ("D/F#", "-:2 F#5:.5 A5:.5"),
]
MIDDLE = [
    ("G", "B5:1.5 A5:.5 G5:1"),
    ("F#m", "A5:2 F#5:1"),
    ("Em", "G5:1 F#5:.5 E5:.5 B4:1"),
    ("Bm", "F#5:2 -:.5 F#5:.5"),
    ("G", "G5:.5 A5:.5 B5:1 D6:1"),
    ("D/F#", "A5:1.5 F#5:.5 D5:1"),
    ("Em", "E5:1 G5:1 F#5:.5 D5:.5"),
    ("A", "E5:2 -:1"),
]
CLOSE = [("G", "B4:1 D5:1 G5:1"), ("Asus", "E5:2 A4:1"), ("A", "F#5:1.5 E5:1.5")]
BARS = OPENING + QUESTION + OPENING + ANSWER + MIDDLE + OPENING + CLOSE
# The way home ends on the home chord, but the harp goes on as in any other bar and the chord still rings as the tune
# starts again, so that the loop never pauses to turn.
LAST_CHORD, LAST_MELODY = "D", "D5:3"

HARP_FIGURE = (0, 1, 2, 3, 2, 1)


def _play_melody(track: Track, at: float, melody: str, with_chimes: bool):
    for entry in melody.split():
        note, beats = entry.split(":")
        seconds = float(beats) * BEAT
        if note != "-":
            # Each note laps over the next, as in one breath.
            track.add(at, flute(note, seconds + 0.07), 0.34, pan=0.15)
            if with_chimes:
                track.add(at, chime(note), 0.13, pan=0.55)
        at += seconds


def _play_chord(track: Track, at: float, chord: str, touch: random.Random):
    root, *strings = CHORDS[chord].split()
    track.add(at, bass(root, BAR), 0.3)
    for note, pan in zip(strings[1:3], (-0.7, 0.7)):
        track.add(at, drone(note, BAR * 1.25), 0.07, pan)
    for step, string in enumerate(HARP_FIGURE):
        # A hand is never quite even.
        late, force = touch.uniform(0, 0.012), touch.uniform(0.85, 1) * (0.8 if step % 2 else 1)
        track.add(at + step * BEAT / 2 + late, harp(strings[string]), 0.42 * force, pan=-0.5 + 0.15 * string)


def loop() -> bytes:
    track, touch = Track((len(BARS) + 1) * BAR, loops=True), random.Random(1)
    for number, bar in enumerate(BARS):
        chord, melody = bar
        _play_chord(track, number * BAR, chord, touch)
        _play_melody(track, number * BAR, melody, with_chimes=bar in MIDDLE)
    end = len(BARS) * BAR
    _play_chord(track, end, LAST_CHORD, touch)
    _play_melody(track, end, LAST_MELODY, with_chimes=True)
    return track.wav(LOUDNESS, wet=0.55)
