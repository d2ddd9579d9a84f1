"""The moor: its landscapes and backdrops, and everything in it that kills or carries."""

from . import backdrops, fixtures, hazards, landscape, lasers, water


def assets():
    modules = (backdrops, fixtures, hazards, landscape, lasers, water)
    return {f"{name}.png": draw for module in modules for name, draw in module.pictures().items()}
