"""Bracken close to the eye, where every leaflet shows its lobes."""

import svg
from drawing import placed
from palette import GOLD_LIGHT

from .brush import pair, scallops, tapered
from .geometry import heading, towards

JOINTS = 22
BARE_JOINTS = 4


def _leaflet(length, width) -> str:
    """Along +x, curving towards the frond's tip."""
    lobes = max(2, round(length / 6))
    shares = [lobe / lobes for lobe in range(lobes + 1)]
    upper, lower = (
        [(length * share, side * width * (1 - share**1.5) - length * 0.16 * share**2) for share in shares]
        for side in (-1, 1)
    )
    rim = upper + lower[-2::-1]
    return svg.path(f"M{pair(rim[0])}{scallops(rim, 0.5)}Z")


def _frond(length, turn, curl, colour) -> str:
    stem = [(0, 0)]
    for joint in range(JOINTS):
        share = joint / JOINTS
        stem.append(towards(stem[-1], turn - 90 + curl * share**1.6, length / JOINTS * (1.45 - 0.9 * share)))
    shaded, lit = [], []
    for joint in range(BARE_JOINTS, JOINTS + 1):
        share = joint / JOINTS
        reach = length * (0.27 * (1 - share) + 0.02) * min(1, 0.45 + share * 1.9)
        leaflet = placed(0, 0, _leaflet(reach, length * 0.018 * (1.25 - share)), turn=-10 - 45 * share**5)
        way = heading(stem[joint - 1], stem[joint]) + 90
        shaded.append(placed(*stem[joint], leaflet, turn=way))
        lit.append(placed(*stem[joint], leaflet, turn=way, mirrored=True))
    return (
        svg.group(*shaded, fill=colour)
        + svg.group(*lit, fill=svg.mix(colour, GOLD_LIGHT, 0.07))
        + tapered(stem, length / 55, 1, fill=colour)
    )


def bracken(x, y, height, shades) -> str:
    """A clump that leans to the right."""
    back, middle, front = shades
    fronds = ((1, -2, 42, back), (0.8, -16, -40, middle), (0.92, 24, 62, middle), (0.66, 48, 55, front))
    return placed(x, y, *(_frond(height * share, turn, curl, colour) for share, turn, curl, colour in fronds))
