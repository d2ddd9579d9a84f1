"""Paints a level art from its terrain, back to front."""

from functools import partial

import svg
import terrain
from drawing import clipped
from sizes import CANVAS

from . import crags, finds, growth, pits, shafts, slate, soil
from .brush import sheet
from .land import Land
from .turf import turf


def landscape(source: terrain.Terrain) -> str:
    land = Land(source)
    earth = soil.strata(land), soil.roots(land), finds.buried(land), soil.cliff_faces(land), slate.outcrops(land)
    return "".join((
        pits.far_walls(land),
        crags.buttresses(land),
        growth.trees(land),
        growth.undergrowth(land),
        soil.dangling_roots(land),
        clipped("ground", svg.path(land.silhouette), shafts.dug_into(land, *earth, turf(land))),
        svg.path(land.silhouette, fill="none", **svg.outlined()),
        slate.sparkles(land),
        crags.crags(land),
    ))


def _posterised(content: str) -> str:
    """Rounds each channel to a multiple of five. Nobody sees it, and the file shrinks by a fifth."""
    steps = " ".join(f"{value / 255:.4f}" for value in range(0, 256, 5))
    channels = [svg.element(f"feFunc{channel}", type="discrete", tableValues=steps) for channel in "RGB"]
    rounding = svg.element("feComponentTransfer", *channels)
    definition = svg.element("filter", rounding, id="poster", color_interpolation_filters="sRGB")
    return definition + svg.group(content, filter="url(#poster)")


def _level_art(source: terrain.Terrain) -> str:
    return sheet(CANVAS, _posterised(landscape(source)))


def pictures():
    return {source.name: partial(_level_art, source) for source in terrain.load_all()}
