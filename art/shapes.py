"""Makes the physics shapes file from the ground sources and the sizes."""

import math
import plistlib
from collections import defaultdict

import sizes
import terrain

FILE_NAME = "Marrowkip.plist"

# Unseen and frictionless; thick, because the wren can cover 40 points in a frame.
BOUNDS = [
    [(-140, 0), (-10, 0), (-10, 900), (-140, 900)],
    [(1024, 0), (1124, 0), (1124, 900), (1024, 900)],
    [(-140, 768), (1124, 768), (1124, 900), (-140, 900)],
]

CHARACTER_FRICTION = 0.8


def _point(x, y):
    return f"{{{round(x, 2) + 0:g},{round(y, 2) + 0:g}}}"


def _fixture(friction, **shape):
    # The wren stands on these masks and hazards pass through them. The game sets its own on
    # everything but the ground.
    masks = {"category_mask": 2, "collision_mask": 2, "contact_test_mask": 0}
    return {"density": 0.1, "restitution": 0, "friction": friction, "tag": 0, "group": 0} | masks | shape


def _polygons(friction, polygons):
    points = [[_point(*corner) for corner in polygon] for polygon in polygons]
    return _fixture(friction, fixture_type="POLYGON", polygons=points)


def _body(fixtures, dynamic):
    return {
        "anchorpoint": _point(0.5, 0.5),
        "is_dynamic": dynamic,
        "affected_by_gravity": dynamic,
        "allows_rotation": False,
        "linear_damping": 0,
        "angular_damping": 0,
        "velocity_limit": 1000,
        "angular_velocity_limit": 0,
        "fixtures": fixtures,
    }


def _box(left, bottom, right, top):
    return [(left, bottom), (right, bottom), (right, top), (left, top)]


def _ground(ground):
    by_friction = defaultdict(list)
    for bank in ground.banks:
        # Ground on the canvas's edge goes on below it, so a thin pit floor cannot be fallen through.
        base = bank.base or -100
        for edge in bank.edges:
            by_friction[edge.friction].append([(edge.left[0], base), (edge.right[0], base), edge.right, edge.left])
    for rock in ground.rocks:
        by_friction[terrain.ROCK_FRICTION].append(rock)
    by_friction[0] += BOUNDS

    width, height = sizes.CANVAS
    fixtures = [
        _polygons(friction, [[(x - width / 2, y - height / 2) for x, y in polygon] for polygon in polygons])
        for friction, polygons in by_friction.items()
    ]
    return _body(fixtures, dynamic=False)


def _character():
    circle = {"radius": sizes.CHARACTER_RADIUS, "position": _point(0, 0)}
    return _body([_fixture(CHARACTER_FRICTION, fixture_type="CIRCLE", circle=circle)], dynamic=True)


def _feather():
    width, height = sizes.FEATHER_BODY
    return _body([_polygons(0.5, [_box(-width / 2, -height / 2, width / 2, height / 2)])], dynamic=False)


def _laser(laser, reach):
    back, emitter, beam = laser.length / 2, sizes.LASER_EMITTER, sizes.LASER_BEAM_WIDTH
    parts = [_box(-emitter / 2, back - emitter, emitter / 2, back)]
    if reach:
        parts.append(_box(-beam / 2, back - laser.length * reach, beam / 2, back - emitter))
    angle = math.radians(-laser.clockwise_from_down)
    cos, sin = math.cos(angle), math.sin(angle)
    turned = [[(x * cos - y * sin, x * sin + y * cos) for x, y in part] for part in parts]
    return _body([_polygons(0, turned)], dynamic=False)


def shapes_file() -> bytes:
    bodies = {"Cher_Ani_1": _character(), "Cher_Ani_Shadow_1": _character(), "MS_Featehre": _feather()}
    for ground in terrain.load_all():
        bodies[ground.name] = _ground(ground)
    for stem, laser in sizes.LASER_SETS.items():
        for number, reach in sizes.LASER_REACH.items():
            bodies[f"{stem}_{number}"] = _laser(laser, reach)
    return plistlib.dumps({"metadata": {"format": 1}, "bodies": bodies})


def assets():
    return {FILE_NAME: shapes_file}
