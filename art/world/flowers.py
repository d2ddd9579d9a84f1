"""Grass and small flowers, each growing up from the origin."""

import svg
from drawing import around, line, placed
from palette import BARK_LIGHT, BRACKEN, CREAM, GOLD, HEATHER, MOSS, MOSS_DARK, PARCHMENT, SLATE, SNOW
from plants import heather


def grass(rng, x, y, height, shades) -> str:
    blades = []
    for spread in (-1, 1, -0.45, 0.5, 0):
        foot, lean = x + spread * 3.5, spread * height * 0.55 + rng.uniform(-1, 3)
        rise = height * rng.uniform(0.75, 1) * (1 - abs(spread) / 3)
        blade = f"M-1.6 3Q-1.6 {3 - rise * 0.7} {lean} {-rise}Q1 {-rise / 2} 1.8 3"
        blades.append(placed(foot, y, svg.path(blade, fill=rng.choice(shades))))
    return "".join(blades)


def _daisy() -> str:
    head = around(7, svg.ellipse(0, -3.2, 1.6, 2.4, fill=SNOW)) + svg.circle(0, 0, 1.9, fill=GOLD)
    return line("M0 2Q0-10-4-17M1 2Q2-6 7-10", MOSS_DARK, 1.2) + placed(-4, -18, head) + placed(7, -11, head, scale=0.8)


def _bells(stem: str, places, colour) -> str:
    bell = svg.path("M0 0Q3 0 3 4L4 6H-4L-3 4Q-3 0 0 0Z", fill=colour)
    bells = (placed(x, y, bell, turn=turn, scale=size) for x, y, turn, size in places)
    return line(stem, MOSS_DARK, 1.3) + "".join(bells)


def _bluebell() -> str:
    places = ((11, -23, -25, 0.8), (5, -22, -5, 0.9), (1, -15, -20, 0.9))
    return _bells("M0 2Q-2-26 11-23", places, svg.mix(HEATHER, SLATE, 0.5))


def _snowdrop() -> str:
    return _bells("M0 2Q-1-20 7-16M-2 2Q-2-14-8-11", ((7, -16, 0, 0.9), (-8, -11, 0, 0.8)), SNOW)


def _foxglove() -> str:
    places = [(0, -40 + 3.6 * row, 50 * (-1) ** row, 0.45 + row * 0.08) for row in range(8)]
    return _bells("M0 2V-42M0 0L-7-7M0 0L7-6", places, svg.mix(HEATHER, CREAM, 0.2))


def _fiddlehead() -> str:
    crozier = line("M0 2Q-3-10-1-18C1-25 9-23 8-17C7-13 2-14 3-18", MOSS, 2.2)
    return crozier + placed(-4, 0, crozier, scale=0.7, mirrored=True)


def _toadstools() -> str:
    cap = svg.path("M-7-7Q-6-14 0-14T7-7Z", fill=BRACKEN) + line("M-3-10.5h.1M2-11.5h.1", CREAM, 1.8)
    one = line("M0 2V-7", PARCHMENT, 3.4) + cap
    return placed(-3, 0, one, turn=-6) + placed(6, 0, one, scale=0.65, turn=12)


def _seed_heads() -> str:
    stalk = line("M0 2Q0-14 3-24", BARK_LIGHT, 1.1) + placed(4, -27, svg.ellipse(0, 0, 2.4, 5, fill=CREAM), turn=16)
    return stalk + placed(-2, 0, stalk, turn=-22, scale=0.8) + placed(2, 0, stalk, turn=14, scale=0.7)


FLOWERS = {
    "bluebell": _bluebell(),
    "daisy": _daisy(),
    "fiddlehead": _fiddlehead(),
    "foxglove": _foxglove(),
    "heath": heather(-4, 2, 22) + heather(6, 2, 17),
    "seed_heads": _seed_heads(),
    "snowdrop": _snowdrop(),
    "toadstools": _toadstools(),
}
