"""Mixing: notes are laid on a stereo track, given a room, and brought to a set loudness."""

import io
import math
import struct
import wave
from itertools import accumulate

from .instruments import RATE

# Delays in samples. They share no factors, so that the echoes blur instead of ringing.
ECHO_DELAYS = ((1327, 1559, 1787, 1999, 2243, 2503), (1361, 1523, 1823, 2029, 2207, 2543))
SMEAR_DELAYS = (557, 223)
REVERB_SECONDS = 1.6
# By then the echoes have died by 180 dB, far below the quietest step of 16-bit samples.
LEAD_IN_SECONDS = 3 * REVERB_SECONDS

LOUDNESS_WINDOW = RATE // 10
# Leaves room for the MP3's overshoot, and for an effect on top of the music.
PEAK_LIMIT = 0.7


def _echoes(samples: list[float], delay: int) -> list[float]:
    feedback = 0.001 ** (delay / RATE / REVERB_SECONDS)
    echoes, dulled = [0.0] * delay, 0.0
    for index, sample in enumerate(samples[:-delay]):
        dulled += 0.55 * (echoes[index] - dulled)
        echoes.append(sample + feedback * dulled)
    return echoes


def _smeared(samples: list[float], delay: int) -> list[float]:
    """An all-pass filter."""
    memory = [0.0] * delay
    for index, sample in enumerate(samples):
        memory.append(sample + 0.6 * memory[index])
    return [old - 0.6 * new for old, new in zip(memory, memory[delay:])]


def _in_room(samples: list[float], delays, wet: float) -> list[float]:
    room = [sum(echoes) / len(delays) for echoes in zip(*(_echoes(samples, delay) for delay in delays))]
    for delay in SMEAR_DELAYS:
        room = _smeared(room, delay)
    return [dry + wet * echo for dry, echo in zip(samples, room)]


def _loudest_moment(left: list[float], right: list[float]) -> float:
    energy = [0.0, *accumulate((a * a + b * b) / 2 for a, b in zip(left, right))]
    return math.sqrt(max(end - start for start, end in zip(energy, energy[LOUDNESS_WINDOW:])) / LOUDNESS_WINDOW)


def _limited(sample: float) -> float:
    """Rounds off the peaks and leaves everything under half the limit alone."""
    knee = PEAK_LIMIT / 2
    excess = abs(sample) - knee
    return sample if excess <= 0 else math.copysign(knee + knee * math.tanh(excess / knee), sample)


class Track:
    def __init__(self, seconds: float, loops=False):
        """A track that loops has no end: whatever sounds past it, a note or an echo, goes on at its start."""
        self.length = round(seconds * RATE)
        self.loops = loops
        self.channels = ([0.0] * self.length, [0.0] * self.length)

    def add(self, at: float, samples: list[float], gain=1.0, pan=0.0):
        """`pan` runs from -1, left, to 1, right."""
        start, angle = round(at * RATE), (pan + 1) * math.pi / 4
        pieces = [(start, samples)]
        if self.loops and start + len(samples) > self.length:
            inside = self.length - start
            pieces = [(start, samples[:inside]), (0, samples[inside:])]
        for channel, share in zip(self.channels, (math.cos(angle), math.sin(angle))):
            for begin, piece in pieces:
                span = slice(begin, begin + len(piece))
                channel[span] = [old + gain * share * new for old, new in zip(channel[span], piece)]

    def _in_room(self, samples: list[float], delays, wet: float) -> list[float]:
        if not self.loops:
            return _in_room(samples, delays, wet)
        # As a loop starts again the room still rings with its end: play the end first, and then keep only the loop.
        lead = min(self.length, round(LEAD_IN_SECONDS * RATE))
        return _in_room(samples[-lead:] + samples, delays, wet)[lead:]

    def wav(self, loudness: float, wet: float) -> bytes:
        """`loudness` is that of the loudest tenth of a second, in dB below full scale."""
        left, right = (self._in_room(channel, delays, wet) for channel, delays in zip(self.channels, ECHO_DELAYS))
        gain = 10 ** (loudness / 20) / _loudest_moment(left, right)
        # A loop never ends, so it never fades out.
        end, fade_out = math.inf if self.loops else self.length - 1, min(RATE, self.length // 4)
        samples = [
            round(32767 * _limited(gain * sample) * min(1, (end - index) / fade_out))
            for index, frame in enumerate(zip(left, right))
            for sample in frame
        ]
        file = io.BytesIO()
        with wave.open(file, "wb") as writer:
            writer.setparams((2, 2, RATE, 0, "NONE", ""))
            writer.writeframes(struct.pack(f"<{len(samples)}h", *samples))
        return file.getvalue()
