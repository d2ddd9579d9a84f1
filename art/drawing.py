"""What all these pictures are drawn with. The origin is the picture's centre, y down."""

import re
from base64 import b64encode

import svg
from palette import CREAM, INK, OUTLINE

# The game squashes some pictures by these factors, so they are drawn stretched to come out round.
MAIN_MENU_SQUASH = 0.78
BUTTON_SQUASH = 0.8


def fade(top: str, bottom: str) -> str:
    """A fill that runs from one colour to another; `picture` supplies the gradient."""
    return f"url(#fade-{top[1:]}-{bottom[1:]})"


def glow(colour: str) -> str:
    """A fill that thins out from the middle; `picture` supplies the gradient."""
    return f"url(#glow-{colour[1:]})"


def _gradients(content: str):
    for name, top, bottom in sorted(set(re.findall(r"#(fade-(\w+)-(\w+))", content))):
        yield svg.linear_gradient(name, (0, f"#{top}"), (1, f"#{bottom}"))
    for name, colour in sorted(set(re.findall(r"#(glow-(\w+))", content))):
        yield svg.radial_gradient(name, (0, f"#{colour}", 1), (0.45, f"#{colour}", 0.5), (1, f"#{colour}", 0))


def _document(width, height, content: str, zoom=1) -> str:
    centred = placed(width * zoom / 2, height * zoom / 2, content, scale=zoom)
    return svg.document((width * zoom, height * zoom), svg.element("defs", *_gradients(content)), centred)


def picture(size: tuple[int, int], *children: str, squash_x=1, squash_y=1) -> str:
    width, height = size
    content = "".join(children)
    if squash_x == squash_y == 1:
        return _document(width, height, content)
    # The converter misplaces centred text under an uneven scale, so a large, round copy is stretched instead.
    copy = _document(width * squash_x, height * squash_y, content, zoom=4)
    address = "data:image/svg+xml;base64," + b64encode(copy.encode()).decode()
    stretched = svg.element("image", href=address, width=width, height=height, preserveAspectRatio="none")
    return svg.document(size, stretched)


def placed(x, y, *children: str, scale=1, turn=0, mirrored=False, **attributes) -> str:
    transform = f"translate({x} {y}) rotate({turn}) scale({-scale if mirrored else scale} {scale})"
    return svg.group(*children, transform=transform, **attributes)


def clipped(name: str, shape: str, *children: str) -> str:
    return svg.element("clipPath", shape, id=name) + svg.group(*children, clip_path=f"url(#{name})")


def around(count: int, shape: str) -> str:
    """Copies of a shape, turned evenly about the origin."""
    return "".join(placed(0, 0, shape, turn=360 * index / count) for index in range(count))


def box(width, height, radius, y=0, **attributes) -> str:
    return svg.rect(-width / 2, y - height / 2, width, height, rx=radius, **attributes)


def pen(colour: str, width) -> dict:
    return svg.outlined(width) | {"stroke": colour}


def line(d: str, colour: str, width, **attributes) -> str:
    return svg.path(d, fill="none", **pen(colour, width), **attributes)


def outlined_line(d: str, colour: str, width) -> str:
    return line(d, INK, width + 2 * OUTLINE) + line(d, colour, width)


def words(text: str, x, y, size, fill=INK, anchor="middle", **attributes) -> str:
    """Text whose capitals are centred on y."""
    font = {"font_family": "Quicksand", "font_weight": "bold", "font_size": size}
    return svg.element("text", text, x=x, y=y + size * 0.35, fill=fill, text_anchor=anchor, **font, **attributes)


def headline(text: str, x, y, size, fill=CREAM, edge=CREAM) -> str:
    """Fattened, outlined letters that stand on their own shadow."""
    fat, drop = size / 30, size / 16
    spacing = {"letter_spacing": size / 50}
    ink = pen(INK, fat + 2 * OUTLINE + size / 40)
    shadow = [words(text, x, y + drop * share, size, **ink, **spacing) for share in (0, 0.5, 1)]
    return "".join(shadow) + words(text, x, y, size, fill, paint_order="stroke", **pen(edge, fat), **spacing)
