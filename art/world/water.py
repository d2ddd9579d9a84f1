"""Bog water, bristling with thorns whose tips mark the deadly line."""

import math
from functools import partial
from random import Random

import svg
from drawing import fade, line
from palette import DUSK, HAZARD, HAZARD_DARK, HAZARD_GLOW, PINE, SLATE_LIGHT, WATER
from sizes import WATER as SIZE

from .brush import sheet, through

FRAMES = 6
THORN_PITCH = 13
WIDTH, HEIGHT = SIZE


def _surface(level, phase, wavelength) -> list:
    return [(x, level + 2.4 * math.sin(math.tau * x / wavelength + phase)) for x in range(-4, WIDTH + 8, 4)]


def _body(surface, fill) -> str:
    return svg.polygon([*surface, (WIDTH + 4, HEIGHT), (-4, HEIGHT)], fill=fill)


def _thorn(index, phase) -> str:
    x = (index + 0.5) * THORN_PITCH
    tip, top = x + 1.6 * math.sin(phase + index * 0.9), 1 + 6 * (index % 2)
    shape = f"M{x - 7} 34Q{x - 3} 18 {tip} {top}Q{x + 3} 18 {x + 7} 34Z"
    return svg.path(shape, fill=fade(HAZARD, HAZARD_DARK) if index % 2 else HAZARD, **svg.outlined(1.5)) + line(
        f"M{tip} {top + 8}L{x + 1.5} 22", HAZARD_GLOW, 1.2
    )


def _frame(number) -> str:
    rng = Random("bog")
    time = number / FRAMES
    phase = math.tau * time
    near = _surface(26, phase, 65)
    bubbles = []
    for x in range(12, WIDTH, 27):
        rise = (rng.random() + time) % 1
        bubbles.append(svg.circle(x + rng.uniform(-8, 8), rng.uniform(66, 92) - 30 * rise, 1.2 + 1.6 * rise,
                                  opacity=0.6 * math.sin(math.pi * rise)))
    return sheet(
        SIZE,
        _body(_surface(17, -phase, 52), svg.mix(WATER, PINE, 0.6)),
        *(_thorn(index, phase) for index in range(WIDTH // THORN_PITCH)),
        _body(near, fade(svg.mix(WATER, PINE, 0.35), svg.mix(PINE, DUSK, 0.5))),
        svg.group(*(_body(_surface(y, y - phase, 104), DUSK) for y in (48, 72)), fill_opacity=0.2),
        line(through(near), svg.mix(WATER, SLATE_LIGHT, 0.7), 2),
        svg.group(*bubbles, fill="none", stroke=SLATE_LIGHT),
    )


def pictures():
    return {f"PA_Water_{number}": partial(_frame, number) for number in range(1, FRAMES + 1)}
