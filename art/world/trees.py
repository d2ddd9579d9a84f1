"""Trees. Those in TREES grow up from the origin, and `tint` sets a colour back into the haze."""

import svg
from drawing import fade, line
from palette import BARK, BARK_DARK, CREAM

from .brush import lump, pair, scallops, tapered
from .geometry import bezier, moved, undulation, walk


def puff(rng, x, y, rx, ry, fill) -> str:
    rim = lump(rng, x, y, rx, ry, corners=max(7, round((rx + ry) / 4.2)), unevenness=0.12)
    return svg.path(f"M{pair(rim[0])}{scallops([*rim, rim[0]], 0.45)}Z", fill=fill)


def foliage(rng, x, y, size, season, tint=lambda colour: colour) -> str:
    """A cloud of leaves, lit from the upper right."""
    dark, main, light = map(tint, season.leaves)
    specks = lump(rng, x, y, size * 0.8, size * 0.45, corners=6, unevenness=0.7)
    return (
        puff(rng, x, y, size, size * 0.6, dark)
        + puff(rng, x + size * 0.07, y - size * 0.14, size * 0.9, size * 0.48, main)
        + puff(rng, x + size * 0.2, y - size * 0.33, size * 0.58, size * 0.26, light)
        + "".join(svg.circle(*speck, rng.uniform(1.3, 2.3), fill=tint(season.blossom)) for speck in specks)
    )


def hawthorn(rng, season, tint) -> str:
    """Bent by the wind, which blows the way that the wren runs."""
    bark = tint(BARK)
    trunk = bezier((0, 14), (4, -40), (-22, -70), (18, -150))
    crowns = [(-48, -122, 36), (78, -118, 38), (-12, -160, 44), (48, -166, 44), (22, -132, 38)]
    crowns = [(x + rng.uniform(-7, 7), y + rng.uniform(-6, 6), size) for x, y, size in crowns]
    limbs = [
        tapered(bezier(fork, (x * 0.3, fork[1] - 24), (x * 0.9, y + 36), (x, y)), 9, 3, fill=bark)
        for (x, y, _), fork in zip(crowns, trunk[7:])
    ]
    foot = svg.path("M-22 14Q-8 0-9-26H8Q9 0 24 14Z", fill=bark)
    wood = tapered(trunk, 21, 7, fill=bark) + foot + "".join(limbs)
    grain = tapered([(x - 4, y) for x, y in trunk[:11]], 6, 1, fill=tint(BARK_DARK))
    return wood + grain + "".join(foliage(rng, *crown, season, tint) for crown in crowns)


def birch(rng, season, tint) -> str:
    parts = []
    for foot, lean, height in ((-14, -34, 128), (8, 14, 178)):
        trunk = bezier((foot, 14), (foot + 4, -height / 2), (foot + lean, -height))
        parts += [tapered(trunk, 15, 6, fill=tint(BARK)), tapered(moved(trunk, 1, 0), 11, 4, fill=CREAM)]
        parts += [line(f"M{x + rng.choice((-4, 1))} {y}h3", tint(BARK_DARK), 2) for x, y in trunk[2:12]]
        for side, step, size in ((-22, 13, 28), (0, 16, 29), (24, 14, 29), (-14, 11, 27), (18, 11, 31)):
            x, y = trunk[step]
            parts.append(foliage(rng, x + side, y + rng.uniform(-4, 4), size, season, tint))
    return "".join(parts)


def pine(rng, season, tint) -> str:
    dark, main, light = map(tint, season.leaves)
    parts = [tapered([(0, 14), (0, -80)], 15, 9, fill=tint(BARK))]
    for tier in range(5):
        half, hem, tip = 56 - tier * 9, -36 - tier * 30, -96 - tier * 26
        for fill, share in ((fade(main, dark), 1), (light, 0.66)):
            level = tip + (hem - tip) * share
            edge = [(half * share * (1 - step / 2), level + rng.uniform(-3, 3)) for step in range(5)]
            parts.append(svg.path(f"M0 {tip}L{pair(edge[0])}{scallops(edge, 0.4)}Z", fill=fill))
    return "".join(parts)


def old_oak(rng, foot, tip, season, tint) -> str:
    """Stands at `foot` and reaches a long, level limb out to `tip`, for hazards to hang from."""
    (x, ground), (end, level) = foot, tip
    bark, shade = tint(BARK), tint(BARK_DARK)
    trunk = bezier((x, ground + 14), (x + 12, ground - 90), (x - 18, level + 80), (x - 6, level - 30))
    limb = bezier((x - 4, level + 110), (x + 30, level + 10), (x + 90, level - 4), (x + 190, level - 4), steps=18)
    sway = undulation(rng, 330)
    limb += [(at, level - 4 + 6 * sway(at)) for at in range(x + 210, end, 12)]
    parts = [
        svg.path(f"M{x - 50} {ground + 9}q28-14 30-64h46q0 50 26 64Z", fill=bark),
        tapered(trunk, 52, 30, fill=bark),
        tapered(limb, 30, 9, fill=bark),
        tapered(moved(trunk, -13, 0), 14, 5, fill=shade),
        tapered(moved(limb[6:], 2, 3.5), 7, 1, fill=shade),
        svg.ellipse(x + 7, ground - 96, 7, 12, fill=shade),
    ]
    for (at, y), _ in walk(limb[16:-10], rng, 130, 190):
        size = rng.uniform(34, 46) - (at - x) / 70
        parts.append(tapered(bezier((at, y), (at + 30, y - 6), (at + 48, y - 40)), 12, 4, fill=bark))
        spray = ((14, -30, 0.7), (84, -22, 0.8), (50, -42, 1))
        parts += [foliage(rng, at + dx, y + dy, size * share, season, tint) for dx, dy, share in spray]
    crowns = ((-24, 20, 56), (110, -28, 48), (30, -26, 62))
    parts += [foliage(rng, x + dx, level + dy, size, season, tint) for dx, dy, size in crowns]
    return "".join(parts) + foliage(rng, *limb[-1], 30, season, tint)


TREES = {"birch": birch, "hawthorn": hawthorn, "pine": pine}
TREE_HEIGHT = 200
