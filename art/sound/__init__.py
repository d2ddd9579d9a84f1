"""The music and the effects, synthesised from nothing."""

from . import effects, music
from .seam import seam_faults

# The game plays these over and over, so the build checks that each turns without a seam.
LOOPS = {"BGMusic.mp3"}


def assets():
    return {
        "BGMusic.mp3": music.loop,
        "tap button.mp3": effects.tap,
        "blastSound.mp3": effects.blast,
        "hit1 (2).mp3": effects.knock,
        "FeatherSound.mp3": effects.fanfare,
    }
