"""The far walls of pits: a see-through shade, because water and hazards may be drawn behind it."""

import svg
from drawing import clipped
from palette import BARK, INK

from .brush import HEIGHT, WIDTH, lump, rounded, through
from .geometry import chains, contains, extent, heading, moved, undulation

WALL_DEGREES = 55
# A dry hollow that is wider than this is a valley, and open to the view.
WIDEST_DRY_PIT = 300


def _walls(land, way) -> list:
    """Runs of steep faces: `way` is 90 for those that go down into a pit, -90 for those that climb out."""
    steep = (face for face in land.faces if abs(heading(*face) - way) < 90 - WALL_DEGREES and 0 < face[0][0] < WIDTH)
    return chains(steep)


def _is_roofed(land, left, right) -> bool:
    return all(any(b[0] <= x <= a[0] for a, b in land.ceilings) for x in range(round(left) + 1, round(right), 8))


def _holds_water(land, left_foot, right_foot) -> bool:
    return (left_foot, right_foot) in land.beds or min(left_foot[1], right_foot[1]) > HEIGHT


def _far_wall(left, right, rim, sag, ripple) -> list:
    """The rim sags and has no outline, so that nobody takes it for a bridge."""
    top = []
    for step in range(41):
        x, bow = left + (right - left) * step / 40, 1 - (step / 20 - 1) ** 4
        top.append((x, rim + sag * (0.25 + bow * (0.8 + ripple(x) / 4))))
    return [*top, (right, HEIGHT), (left, HEIGHT)]


def _earth(rng, box, shade) -> str:
    left, top, right, _ = map(round, box)
    layers = [svg.rect(0, 0, WIDTH, HEIGHT, opacity=0.24)]
    for y in range(top + 56, HEIGHT, 52):
        bedding = undulation(rng, 260)
        seam = [(x, y + 10 * bedding(x)) for x in range(left - 8, right + 16, 8)]
        layers.append(svg.polygon(seam + moved(seam, 0, rng.uniform(8, 20))[::-1], opacity=0.08))
        for x, seam_y in rng.sample(seam, len(seam) // 11):
            size = rng.uniform(5, 14)
            layers.append(svg.path(rounded(lump(rng, x, seam_y + 26, size, size * 0.65), 4), opacity=0.11))
    return svg.group(*layers, fill=shade)


def far_walls(land) -> str:
    rng = land.random("pits")
    ripple = undulation(rng, 170)
    walls, gloom = [], []
    for down in _walls(land, 90):
        for up in _walls(land, -90):
            left, right, rim = down[0][0], up[-1][0], max(down[0][1], up[-1][1])
            if left >= right or rim >= min(down[-1][1], up[0][1]):
                continue
            if right - left > WIDEST_DRY_PIT and not _holds_water(land, down[-1], up[0]):
                continue
            if _is_roofed(land, left, right):
                gloom.append(svg.polygon(_far_wall(left, right, rim, 0, ripple), fill="url(#cave)"))
            walls.append(_far_wall(left, right, rim, min(40, (right - left) / 7), ripple))
    for right, left in land.ceilings:
        if any(contains(wall, (x, left[1] + 24)) for wall in walls for x in (left[0] - 2, right[0] + 2)):
            walls.append([left, right, (right[0], HEIGHT), (left[0], HEIGHT)])
    if not walls:
        return ""
    earth = _earth(rng, extent([point for wall in walls for point in wall]), svg.mix(land.season.bedrock, BARK, 0.6))
    return (
        clipped("pits", svg.path("".join(through(wall) + "Z" for wall in walls)), earth)
        + svg.linear_gradient("cave", (0, INK, 1), (0.25, INK, 0.85), (0.6, INK, 0.3))
        + "".join(gloom)
    )
