"""The harmless things in a level: rafts, the spring, the portal and a spinning hurdle's post."""

import math
from functools import partial
from random import Random

import sizes
import svg
from drawing import around, box, clipped, fade, line, outlined_line, picture, placed
from palette import (BARK, BARK_DARK, BARK_LIGHT, CREAM, DUSK, GOLD, GOLD_LIGHT, HEATHER, MOSS, MOSS_LIGHT, OUTLINE,
                     PARCHMENT, SKY_TOP, SNOW)

from .brush import glint, pair, scallops, tapered, through

POST_HEIGHT = 128


def _raft(name, size) -> str:
    """A log with turf on top, like all ground that can be stood on."""
    rng = Random(name)
    width, height = size[0] - OUTLINE, size[1] - OUTLINE
    x, y = width / 2, height / 2
    log = f"M{-x} {3 - y}q0-3 3-3H{x - 3}q3 0 3 3V{y - 7}q0 7-7 7H{7 - x}q-7 0-7-7Z"
    grain = "".join(f"M{at + rng.uniform(0, 8)} {rng.choice((2, 5))}h{rng.uniform(5, 11)}" for at in range(-54, 54, 15))
    hem = [(x - step * width / 10, 4 - y + rng.uniform(0, 1.5)) for step in range(11)]
    moss = svg.path(f"M{-x} {-y}H{x}L{pair(hem[0])}{scallops(hem, 0.4)}Z", fill=fade(MOSS_LIGHT, MOSS))
    ropes = [line(f"M{side * (x - at)} {-y}V{y}", PARCHMENT, 2.4) for at in (12, 15.5) for side in (-1, 1)]
    wood = svg.path(log, fill=fade(BARK_LIGHT, BARK)) + line(grain, BARK_DARK, 1.3, opacity=0.6)
    outline = svg.path(log, fill="none", **svg.outlined())
    return picture(size, clipped("log", svg.path(log), wood, *ropes, moss), outline)


def _spring(height) -> str:
    """A mushroom cap on a coil."""
    foot = sizes.SPRING[1] / 2 - 1
    brim = foot - height + 10
    coil = [(7 * (-1) ** turn, foot - 3 + (brim - foot + 3) * turn / 4) for turn in range(5)]
    cap = svg.path("M-18 0Q-23 0-19-5Q-13-10 0-10T19-5Q23 0 18 0Z", fill=fade(GOLD_LIGHT, GOLD), **svg.outlined())
    arrows = line("M-4-3L0-7L4-3", BARK_DARK, 2) + line("M-13-4h.1M13-4h.1", CREAM, 3.5)
    return picture(
        sizes.SPRING,
        outlined_line(through(coil), CREAM, 1.8),
        box(30, 4, 2, y=foot - 2, fill=BARK_LIGHT, **svg.outlined()),
        placed(0, brim, cap, arrows),
    )


def _portal() -> str:
    rx, ry = sizes.PORTAL[0] / 2 - 4, sizes.PORTAL[1] / 2 - 4

    def on_oval(angle, share):
        return rx * share * math.cos(angle), ry * share * math.sin(angle)

    rim = svg.mix(HEATHER, DUSK, 0.5)
    depths = svg.radial_gradient("depths", (0, SNOW), (0.35, SKY_TOP), (0.75, HEATHER), (1, rim))
    arms = [[on_oval(start + step / 5, step / 22) for step in range(22)] for start in (0, math.tau / 3, -math.tau / 3)]
    hoop = through([on_oval(math.tau * step / 48, 1) for step in range(49)])
    bloom = around(5, svg.circle(0, -2, 1.5, fill=SNOW)) + svg.circle(0, 0, 1.2, fill=GOLD)
    return picture(
        sizes.PORTAL,
        depths,
        svg.ellipse(0, 0, rx, ry, fill="url(#depths)"),
        *(tapered(arm, 2.6, 0.6, fill=SNOW, opacity=0.7) for arm in arms),
        outlined_line(hoop, MOSS, 3.5),
        line(hoop, MOSS_LIGHT, 2.2, stroke_dasharray="3 6"),
        *(placed(*on_oval(angle, 1), bloom) for angle in (-1.57, -0.6, 0.45, 2.3, 3.5)),
        glint(0, 0, 7, fill=SNOW),
    )


def _post() -> str:
    """Pale and fading towards its foot: it stands behind the path, on ground of any height."""
    wood = svg.mix(BARK_LIGHT, PARCHMENT, 0.25)
    thinning = svg.linear_gradient("post", (0, wood, 1), (0.7, wood, 0.65), (1, wood, 0))
    legs = f"M-4 0L-22 {POST_HEIGHT}h7L0 18L15 {POST_HEIGHT}h7L4 0ZM-7 52v5H7v-5ZM-12 86v5H12v-5Z"
    wheel = svg.circle(0, 0, 19, fill=fade(BARK_LIGHT, BARK), **svg.outlined())
    studs = around(8, svg.circle(0, 14, 1.6, fill=PARCHMENT))
    return picture((48, 2 * POST_HEIGHT), thinning, svg.path(legs, fill="url(#post)"), wheel, studs)


def pictures():
    rafts = {name: partial(_raft, name, size) for name, size in sizes.TILES.items()}
    springs = {f"PA_Spring_{number}": partial(_spring, height) for number, height in enumerate((23, 16, 26), 1)}
    return rafts | springs | {"PA_Entry": _portal, "Level_Clamp": _post}
