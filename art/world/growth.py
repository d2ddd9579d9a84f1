"""What grows on the turf. None of it has an outline, which is kept for what the wren can touch."""

import svg
from drawing import placed
from palette import SKY_MIDDLE
from plants import fern

from .flowers import FLOWERS, grass
from .geometry import contains, undulation, walk
from .land import flipped
from .shafts import axes
from .trees import TREE_HEIGHT, TREES, old_oak

HUD_FOOT = 70


def _hazy(share):
    return lambda colour: svg.mix(colour, SKY_MIDDLE, share)


def _is_mown(land, x, y, reach) -> bool:
    def within(table):
        return any(hint["x"][0] - reach < x < hint["x"][1] + reach for hint in land.hints(table))

    under_stone = any(contains(crag, (x, y - 60)) for crag in land.crags)
    by_shaft = any(a[0] == b[0] and abs(x - a[0]) < 22 + reach for a, b in axes(land))
    return within("mown") or under_stone or by_shaft


def _places(land, rng, shortest, longest, margin):
    """Places on the turf that are neither steep nor within `margin` of its ends."""
    return [
        (x, y)
        for lawn in land.lawns
        for (x, y), way in walk(lawn, rng, shortest, longest)
        if lawn[0][0] + margin < x < lawn[-1][0] - margin and abs(way) < 40
    ]


def trees(land) -> str:
    rng = land.random("trees")
    parts = [
        old_oak(rng, (oak["x"], land.surface(oak["x"])), flipped(oak["limb_to"]), land.season, _hazy(0.22))
        for oak in land.hints("oak")
    ]
    for tree in land.hints("tree"):
        y = land.surface(tree["x"])
        height = min(tree["height"], y - HUD_FOOT)
        drawing = TREES[tree["kind"]](rng, land.season, _hazy(0.3))
        parts.append(placed(tree["x"], y, drawing, scale=height / TREE_HEIGHT))
    return "".join(parts)


def undergrowth(land) -> str:
    rng = land.random("undergrowth")
    season, lushness = land.season, undulation(rng, 290)
    parts = []
    for haze, tallest, threshold in ((0.4, 62, 0.02), (0.1, 44, 0.25)):
        shades = tuple(map(_hazy(haze), season.fern))
        for x, y in _places(land, rng, 30, 60, 20):
            if lushness(x) > threshold and not _is_mown(land, x, y, 30):
                height = min(tallest * rng.uniform(0.7, 1), y - HUD_FOOT)
                parts.append(placed(x, y + 6, fern(0, 0, height, shades), mirrored=rng.random() < 0.5))
    for x, y in _places(land, rng, 22, 74, 10):
        if not _is_mown(land, x, y, 10):
            flower = FLOWERS[rng.choice(season.flowers)]
            parts.append(placed(x, y, flower, scale=rng.uniform(0.8, 1.15), mirrored=rng.random() < 0.4))
    for x, y in _places(land, rng, 7, 26, 5):
        height = rng.uniform(4, 6) if _is_mown(land, x, y, 0) else rng.uniform(7, 16)
        parts.append(grass(rng, x, y, height, season.grass))
    return "".join(parts)
