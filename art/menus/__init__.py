"""The wren, the feather, and everything that is read or pressed."""

from . import buttons, feather, hud, meters, popups, title, wren


def assets():
    modules = (buttons, feather, hud, meters, popups, title, wren)
    return {f"{name}.png": draw for module in modules for name, draw in module.pictures().items()}
