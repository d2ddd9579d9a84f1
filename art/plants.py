"""Bracken, heather and grass, each growing up from its point."""

import math

import svg
from drawing import line, placed
from palette import CREAM, GOLD_LIGHT, HEATHER, INK, MOSS, MOSS_DARK, MOSS_LIGHT, OUTLINE

FROND_JOINTS = 11


def _leaflet(length: float, width: float) -> str:
    """A pointed blade along +x, swept towards the frond's tip."""
    tip = f"{length} {-width * 0.6}"
    return svg.path(f"M0 0Q{length * 0.3} {-width} {tip}Q{length * 0.5} {width} 0 0Z")


def frond(x, y, length, turn, colour=MOSS, curl=55, outlined=False) -> str:
    """Sets out `turn` degrees from upright and bends by `curl` more, away from upright."""
    step = length / FROND_JOINTS
    joint, stem, shaded, lit = (0.0, 0.0), "M0 0", "", ""
    for index in range(1, FROND_JOINTS + 1):
        share = index / FROND_JOINTS
        heading = abs(turn) + curl * share**1.5
        joint = (joint[0] + step * math.sin(math.radians(heading)), joint[1] - step * math.cos(math.radians(heading)))
        stem += f"L{joint[0]:.1f} {joint[1]:.1f}"
        if index > 2:
            leaflet = _leaflet(length * (0.27 * (1 - share) + 0.06), step * (0.95 - 0.5 * share))
            blade = placed(0, 0, leaflet, turn=-12 - 62 * share**6)
            shaded += placed(*joint, blade, turn=heading)
            lit += placed(*joint, blade, turn=heading, mirrored=True)
    border = svg.group(svg.path(stem, fill="none"), shaded, lit, **svg.outlined(2 * OUTLINE)) if outlined else ""
    return placed(
        x,
        y,
        border,
        svg.group(shaded, fill=colour),
        svg.group(lit, fill=svg.mix(colour, GOLD_LIGHT, 0.22)),
        line(stem, svg.mix(colour, INK, 0.3), length / 55),
        mirrored=turn < 0,
    )


def fern(x, y, height, colours=(MOSS_DARK, MOSS, MOSS_LIGHT)) -> str:
    back, middle, front = colours
    fronds = ((1, 3, back, 30), (0.9, -14, middle, 50), (0.85, 26, middle, 55), (0.62, -42, front, 50))
    return "".join(frond(x, y, height * share, turn, colour, curl) for share, turn, colour, curl in fronds)


def heather(x, y, height) -> str:
    shades = (HEATHER, svg.mix(HEATHER, CREAM, 0.3))
    sprig = line(f"M0 0V{-height}", MOSS_DARK, 1.5) + "".join(
        svg.circle(2.2 * (-1) ** bell, bell * 3 - height, 2 + bell * 0.2, fill=shades[bell % 2])
        for bell in range(height // 5)
    )
    return "".join(placed(x, y, sprig, turn=turn, scale=size) for turn, size in ((-24, 0.8), (-2, 1), (22, 0.85)))


def tuft(x, y) -> str:
    return placed(x, y, svg.path("M-6 2Q-6-4-10-8Q-4-6-2-1Q-2-8 1-13Q3-7 2-1Q5-6 10-7Q6-3 6 2Z", fill=MOSS))
