"""The music and the effects, synthesised from nothing."""

from . import effects, music


def assets():
    return {
        "BGMusic.mp3": music.loop,
        "tap button.mp3": effects.tap,
        "blastSound.mp3": effects.blast,
        "hit1 (2).mp3": effects.knock,
        "FeatherSound.mp3": effects.fanfare,
    }
