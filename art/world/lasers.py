"""The lasers: a fanged lantern and its beam. Drawn pointing down from the origin, then turned."""

import math
from functools import partial

import svg
from drawing import glow, line, picture, placed
from palette import CREAM, HAZARD, HAZARD_DARK, HAZARD_GLOW, INK
from sizes import LASER_BEAM_WIDTH, LASER_EMITTER, LASER_REACH, LASER_SETS

from .brush import glint, through
from .geometry import towards

WARNING, OFF = 1, 6
GLOW_RADIUS = 26


def _lantern(lit: bool) -> str:
    x, y = LASER_EMITTER / 2 - 0.5, LASER_EMITTER - 0.5
    case = f"M{-x} 5Q{-x} .5-4 .5H4Q{x} .5 {x} 5V{y}L4 {y - 3.5}L0 {y}L-4 {y - 3.5}L{-x} {y}Z"
    eye = svg.circle(0, 8, 3.8, fill=CREAM if lit else INK)
    return svg.path(case, fill=HAZARD if lit else svg.mix(HAZARD, HAZARD_DARK, 0.55), **svg.outlined()) + eye


def _beam(tip, number) -> str:
    half, start = LASER_BEAM_WIDTH / 2, LASER_EMITTER - 5
    crackle = [(2 * math.sin(math.tau * (y / 18 - number / 3)), y) for y in range(start, round(tip) - 2, 3)]
    spark = glint(0, 0, 7 + number % 3, fill=CREAM, stroke=HAZARD, stroke_width=0.12)
    halos = [
        svg.rect(-half - spread, start, 2 * (half + spread), tip - start + spread, rx=half + spread, opacity=0.16)
        for spread in (2, 4 + number % 2)
    ]
    return (
        svg.group(*halos, fill=HAZARD)
        + svg.rect(0.5 - half, start, 2 * half - 1, tip - start - 0.5, rx=2, fill=HAZARD, stroke=HAZARD_DARK)
        + line(through(crackle), CREAM, 1.7)
        + placed(0, tip - 4, spark, turn=number * 30)
    )


def _warning(length) -> str:
    guide = line(f"M0 {LASER_EMITTER + 4}V{length - 2}", HAZARD, 2, stroke_dasharray="2 7", opacity=0.5)
    return guide + svg.circle(0, 14, GLOW_RADIUS, fill=glow(HAZARD_GLOW)) + svg.circle(0, 18, 12, fill=glow(HAZARD))


def _frame(laser, number) -> str:
    back = towards((0, 0), laser.clockwise_from_down - 90, laser.length / 2)
    size = tuple(2 * round(abs(reach) + GLOW_RADIUS) for reach in back)

    reach = LASER_REACH[number]
    light = _beam(laser.length * reach, number) if reach else _warning(laser.length) if number == WARNING else ""
    device = placed(*back, light, _lantern(number != OFF), turn=laser.clockwise_from_down)
    return picture(size, device)


def pictures():
    return {
        f"{stem}_{number}": partial(_frame, laser, number)
        for stem, laser in LASER_SETS.items()
        for number in LASER_REACH
    }
