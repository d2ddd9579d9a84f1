"""Measures how a looping MP3 turns from its end to its start, as the game hears it.

The game's decoder, libmpg123, reads the LAME tag and drops the encoder's delay at the start and its padding at the
end, and when the file ends it decodes it again from the start. The mpg123 program decodes with the same library in
the same way, so one pass of it, played twice, is what the game plays.
"""

import io
import math
import statistics
import subprocess
import wave
from array import array
from pathlib import Path

# The first and the last half second may be no softer or louder than this, in dB, than the median half second.
LOUDNESS_TOLERANCE = 3
# The step from the last sample to the first may be no larger than this share of the track's own steps.
ORDINARY_STEPS = 0.999


def _decoded(mp3: Path) -> array:
    command = ["mpg123", "--quiet", "--encoding", "s16", "--stdout", str(mp3)]
    return array("h", subprocess.run(command, capture_output=True, check=True).stdout)


def _rms_db(samples) -> float:
    return 10 * math.log10(max(1e-12, sum(sample * sample for sample in samples) / len(samples) / 32768**2))


def seam_faults(mp3: Path, wav: bytes) -> list[str]:
    """What is wrong with the loop of `mp3`, encoded from `wav`: nothing, if it turns like any other moment."""
    with wave.open(io.BytesIO(wav)) as made:
        channels, rate, frames = made.getnchannels(), made.getframerate(), made.getnframes()
    samples = _decoded(mp3)
    faults = []
    if len(samples) != channels * frames:
        faults.append(f"it decodes to {len(samples) // channels} frames, not the {frames} it was made of")

    half = channels * (rate // 2)
    loudness = [_rms_db(samples[start : start + half]) for start in range(0, len(samples) - half + 1, half)]
    median = statistics.median(loudness)
    for end, moment in (("first", samples[:half]), ("last", samples[-half:])):
        off = _rms_db(moment) - median
        if abs(off) > LOUDNESS_TOLERANCE:
            faults.append(f"its {end} half second is {off:+.1f} dB from the median one")

    for channel in range(channels):
        line = samples[channel::channels]
        steps = sorted(abs(after - before) for before, after in zip(line, line[1:]))
        ordinary = steps[int(ORDINARY_STEPS * (len(steps) - 1))]
        seam = abs(line[0] - line[-1])
        if seam > ordinary:
            faults.append(f"in channel {channel + 1} it jumps by {seam} at the seam, more than {ordinary}")
    return faults
