"""The sizes that are rules of the game: a change here changes what kills and what carries."""

from dataclasses import dataclass

CANVAS = (1024, 768)

CHARACTER = (44, 44)
CHARACTER_RADIUS = 20
FEATHER = (44, 64)
FEATHER_BODY = (28, 60)
BACK_BUTTON = (56, 56)  # also the reach of a halt marker

HURDLE = (18, 90)
SPINNING_HURDLE = (230, 18)
PENDULUM_ARM = (44, 166)
PENDULUM_BLADE = (16, 70)
FALLING_LINE = (10, 90)
FALLING_HURDLE = (32, 32)
PORTAL = (36, 72)
SPRING = (44, 28)
WATER = (520, 100)

TILES = {
    "PA_MovePart": (90, 20),
    "Lvl_29_Tiles": (110, 20),
    "Lvl_33_Line": (70, 20),
    "Lvl_41_Tiles": (86, 20),
    "Lvl_46_Tiles_1": (100, 20),
    "Lvl_46_Tiles_2": (110, 20),
    "Lvl_48_Tiles": (110, 20),
    "Lvl_49_Tiles": (110, 20),
    "Lvl_50_Tiles": (86, 20),
}


@dataclass(frozen=True)
class LaserSet:
    """Six pictures, centred on the middle of the full beam."""

    length: int  # from the back of the emitter to the tip
    clockwise_from_down: int  # where the beam points, in degrees


LASER_SETS = {
    "PA_Laser": LaserSet(240, 0),
    "PA_Laser_Rotate": LaserSet(140, -90),
    "PA_Laser_Rotate_20_Degree": LaserSet(240, -20),
    "PA_Laser_Flip": LaserSet(240, 0),
    "Lvl_45_Laser_Flip_20": LaserSet(240, 20),
    "Lvl_45_Laser_Flip_-20": LaserSet(240, -20),
}
LASER_EMITTER = 18
LASER_BEAM_WIDTH = 8
# The deadly share of the length in each picture. 1 is the warning glow and 6 is off; a laser may
# show 6 while it carries the body of 1, so those two must stay alike.
LASER_REACH = {1: 0, 2: 0.5, 3: 1, 4: 1, 5: 1, 6: 0}
