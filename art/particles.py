"""The three particle effects and their textures. Every effect ends by itself."""

import plistlib
from dataclasses import asdict, dataclass
from functools import partial

import svg
from drawing import glow, picture
from palette import GOLD, GOLD_LIGHT
from menus.feather import down, feather, sparkle


@dataclass(frozen=True, kw_only=True)
class Effect:
    """Points, seconds and degrees, y up. A variance is plus or minus."""

    texture: str
    count: int
    duration: float  # over which the particles are born; 0 is all at once
    lifetime: float
    lifetime_variance: float
    angle: float = 90
    angle_variance: float = 180
    speed: float
    speed_variance: float
    drag: float  # the share of speed lost in a second
    gravity: str
    spread: str  # half the extent of the birth area
    start_size: float
    end_size: float
    size_variance: float
    spin_variance: float
    start_opacity: float = 1
    end_opacity: float = 0


# The game shows this one at 0.3 of its size.
MOULT = Effect(
    texture="Particle_Down.png", count=26, duration=0, lifetime=0.8, lifetime_variance=0.18, speed=980,
    speed_variance=640, drag=4, gravity="{0,-420}", spread="{30,30}", start_size=96, end_size=40, size_variance=0.35,
    spin_variance=320, end_opacity=0.45,
)
SUNSHINE = Effect(
    texture="Particle_Glint.png", count=34, duration=0.25, lifetime=0.7, lifetime_variance=0.15, speed=290,
    speed_variance=190, drag=2.8, gravity="{0,40}", spread="{8,16}", start_size=40, end_size=12, size_variance=0.5,
    spin_variance=160, end_opacity=0.5,
)
FEATHER_TRAIL = Effect(
    texture="Particle_Feather.png", count=40, duration=1, lifetime=0.45, lifetime_variance=0.12, speed=55,
    speed_variance=40, drag=1.5, gravity="{0,-140}", spread="{10,10}", start_size=44, end_size=14, size_variance=0.3,
    spin_variance=220, end_opacity=0.4,
)


def _glint() -> str:
    # The gold rim keeps it visible against the pale sky.
    halo = svg.circle(0, 0, 28, fill=glow(GOLD_LIGHT))
    return picture((64, 64), halo, sparkle(0, 0, 30, GOLD), sparkle(0, 0, 18))


def assets():
    effects = {"particle_texture (16).plist": MOULT, "sunshineNew.plist": SUNSHINE, "CoinFollower.plist": FEATHER_TRAIL}
    return {name: partial(plistlib.dumps, asdict(effect)) for name, effect in effects.items()} | {
        MOULT.texture: lambda: picture((48, 48), down(0, 0, 0.7)),
        SUNSHINE.texture: _glint,
        FEATHER_TRAIL.texture: lambda: picture((48, 48), feather(0, 0, 0.7), sparkle(14, -12, 7)),
    }
