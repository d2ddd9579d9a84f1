"""The full-screen pictures behind the levels and the menus."""

from dataclasses import replace
from functools import partial
from random import Random

import svg
from drawing import fade, headline, line, placed
from palette import (BARK, BARK_LIGHT, BRACKEN, CREAM, DUSK, GOLD, GOLD_LIGHT, HEATHER, INK, MOSS, SKY_LOW, SKY_MIDDLE,
                     SKY_TOP, SLATE, SLATE_DARK)
from plants import frond, heather
from sizes import CANVAS
from svg import mix
from terrain import Bank, Edge, Terrain

from .bracken import bracken
from .brush import HEIGHT, WIDTH, sheet, through, wander
from .landscape import landscape
from .seasons import SEASONS
from .vista import Light, vista

_HILLS = (mix(HEATHER, SLATE, 0.3), HEATHER, mix(HEATHER, BRACKEN, 0.55), mix(BRACKEN, MOSS, 0.5), MOSS)
# Behind a level no hill is green, lest it be taken for turf.
_HEATHS = (*_HILLS[:3], mix(HEATHER, BRACKEN, 0.85), mix(HEATHER, BARK, 0.55))


def _hazed(hills, haze, farthest, nearest) -> tuple[str, ...]:
    return tuple(mix(hill, haze, farthest + (nearest - farthest) * index / 4) for index, hill in enumerate(hills))


PALE = Light(
    sky=(SKY_TOP, SKY_MIDDLE, SKY_LOW), ranges=_hazed(_HEATHS, SKY_MIDDLE, 0.72, 0.56), haze=SKY_MIDDLE,
    cloud=CREAM, sun=(0.8, 0.31), horizon=0.45, wooded=False,
)
GOLDEN = Light(
    sky=(mix(SKY_TOP, SLATE, 0.2), mix(SKY_MIDDLE, SKY_LOW, 0.6), mix(SKY_LOW, GOLD, 0.5)),
    ranges=_hazed(_HILLS, SKY_LOW, 0.56, 0.16), haze=SKY_LOW, cloud=CREAM, sun=(0.7, 0.5), horizon=0.56, rays=0.16,
)
TWILIGHT = Light(
    sky=(DUSK, mix(DUSK, HEATHER, 0.55), mix(HEATHER, SKY_LOW, 0.45)),
    ranges=tuple(mix(mix(HEATHER, SLATE_DARK, 0.4), DUSK, share) for share in (0.1, 0.35, 0.6, 0.8, 1)),
    haze=mix(DUSK, HEATHER, 0.4), cloud=mix(DUSK, HEATHER, 0.6), sun=(0.86, 0.67), horizon=0.64, stars=70,
)

# In canvas points, y up: where the menu's wren stands, and where the grid of levels is cut off.
MENU_TURF = 164
GRID_FOOT, GRID_HEAD = 150, 700


def _flat_ground(name, level, **hints) -> str:
    left, right = (-40, level), (WIDTH, level)
    return landscape(Terrain(name, "summer", [Bank([left, right], [Edge(left, right, 1)], 0)], [], hints))


def _corner_ferns(size, height, outer, inner) -> str:
    """Close to the eye, they frame the picture's foot."""
    clump = bracken(36, 24, height, outer) + bracken(height * 0.44, 30, height * 0.62, inner)
    return placed(0, size[1], clump) + placed(size[0], size[1], clump, mirrored=True, scale=0.9)


def _menu_foreground() -> str:
    turf = HEIGHT - MENU_TURF + 6
    green, rust = SEASONS["summer"].fern, SEASONS["autumn"].fern
    verge = bracken(22, 0, 220, rust) + bracken(20, 8, 130, green) + heather(116, -4, 40)
    return sheet(
        CANVAS,
        placed(0, turf, verge),
        placed(WIDTH, turf, verge, mirrored=True, scale=0.72),
        _flat_ground("menu", MENU_TURF, mown=[{"x": [150, 900]}]),
    )


def _signboard(title: str) -> str:
    rng = Random(title)
    foot = HEIGHT - GRID_HEAD
    grain = "".join(
        through(wander(rng, (rng.uniform(-60, WIDTH), rng.uniform(6, foot - 12)), 0, rng.uniform(60, 220), 2))
        for _ in range(30)
    )
    sprig = frond(0, 0, 104, 78, MOSS, curl=24, outlined=True)
    return (
        svg.rect(0, foot, WIDTH, 6, fill=INK, opacity=0.16)
        + svg.rect(-4, -4, WIDTH + 8, foot + 3, fill=fade(BARK_LIGHT, BARK), **svg.outlined())
        + line(grain, INK, 1.5, opacity=0.15)
        + svg.rect(0, foot - 8, WIDTH, 6, fill=INK, opacity=0.25)
        + "".join(placed(WIDTH / 2 + side * 160, 38, sprig, mirrored=side < 0) for side in (-1, 1))
        + headline(title, WIDTH / 2, foot / 2 - 4, 38, GOLD_LIGHT, GOLD_LIGHT)
    )


def _level_select() -> str:
    turf = HEIGHT - GRID_FOOT + 6
    light = replace(PALE, ranges=_hazed(_HILLS, SKY_MIDDLE, 0.7, 0.4), horizon=0.55, sun=(0.45, 0.54), wooded=True)
    return sheet(
        CANVAS,
        vista(CANVAS, light, "level select"),
        bracken(14, turf, 150, SEASONS["autumn"].fern),
        _flat_ground("level select", GRID_FOOT, mown=[{"x": [110, WIDTH]}]),
        _signboard("Choose a level"),
    )


def _open_moor(size, light, seed, *fern_shades) -> str:
    return sheet(size, vista(size, light, seed), _corner_ferns(size, 270, *fern_shades) if fern_shades else "")


def pictures():
    sunlit = SEASONS["summer"].fern, SEASONS["autumn"].fern
    benighted = (mix(DUSK, "#000000", 0.25),) * 3, (mix(DUSK, "#000000", 0.4),) * 3
    splash = replace(GOLDEN, horizon=0.7, sun=(0.82, 0.66))
    return {
        "Common_BG": partial(_open_moor, CANVAS, PALE, "levels"),
        "MS_BG": partial(_open_moor, CANVAS, GOLDEN, "menu"),
        "MS_BG2": _menu_foreground,
        "LS_BG": _level_select,
        "LF_BG": partial(_open_moor, CANVAS, TWILIGHT, "dusk", *benighted),
        "TZ_SpaceScreenLandscape": partial(_open_moor, CANVAS, splash, "splash", *sunlit),
        "TZ_SpaceScreenPortrait": partial(_open_moor, CANVAS[::-1], splash, "splash", *sunlit),
    }
