"""Small helpers for writing SVG as text. Coordinates are SVG's own: y down."""

import palette


def number(value) -> str:
    return f"{round(value, 2) + 0:g}"


def element(tag: str, *children: str, **attributes) -> str:
    """element("circle", r=4, stroke_width=2); attributes that are None are left out."""
    pairs = "".join(
        f' {key.replace("_", "-")}="{number(value) if isinstance(value, float) else value}"'
        for key, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{pairs}>{''.join(children)}</{tag}>"


def document(size: tuple[int, int], *children: str) -> str:
    return element("svg", *children, xmlns="http://www.w3.org/2000/svg", width=size[0], height=size[1])


def group(*children: str, **attributes) -> str:
    return element("g", *children, **attributes)


def path(d: str, **attributes) -> str:
    return element("path", d=d, **attributes)


def polygon(points, **attributes) -> str:
    return element("polygon", points=" ".join(f"{number(x)},{number(y)}" for x, y in points), **attributes)


def circle(x, y, radius, **attributes) -> str:
    return element("circle", cx=x, cy=y, r=radius, **attributes)


def ellipse(x, y, rx, ry, **attributes) -> str:
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, **attributes)


def rect(x, y, width, height, **attributes) -> str:
    return element("rect", x=x, y=y, width=width, height=height, **attributes)


def _stops(stops) -> list[str]:
    return [
        element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)
        for offset, colour, *opacity in stops
    ]


def linear_gradient(name: str, *stops, **attributes) -> str:
    """Top to bottom unless told otherwise. A stop is (offset, colour) or (offset, colour, opacity)."""
    return element("linearGradient", *_stops(stops), id=name, **({"x1": 0, "y1": 0, "x2": 0, "y2": 1} | attributes))


def radial_gradient(name: str, *stops, **attributes) -> str:
    return element("radialGradient", *_stops(stops), id=name, **attributes)


def outlined(width=palette.OUTLINE) -> dict:
    """The attributes of the game's one outline."""
    return {"stroke": palette.INK, "stroke_width": width, "stroke_linejoin": "round", "stroke_linecap": "round"}


def mix(first: str, second: str, share: float) -> str:
    """The colour that lies `share` of the way from the first to the second."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()
