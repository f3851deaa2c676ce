"""Flat shapes as pieces of SVG text. Pieces are joined with `+`, and y grows downwards.

Further SVG attributes are keywords: `circle(0, 0, 9, LAMP, opacity=0.5, stroke_width=2)`.
"""

import math
import random
import zlib

from .palette import LAMP

DEFINITIONS = {}  # Gradients, clips and filters by id. A picture writes out those that it uses.


def _text(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def _points(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def element(tag, content="", **attributes):
    listed = "".join(f' {key.replace("_", "-")}="{_text(value)}"' for key, value in attributes.items()
                     if value is not None)
    return f"<{tag}{listed}>{content}</{tag}>" if content else f"<{tag}{listed}/>"


def define(tag, content, **attributes):
    """Registers a definition, and returns the reference to it."""
    name = f"d{zlib.crc32(element(tag, content, **attributes).encode()):08x}"
    DEFINITIONS[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def chance(*seed):
    """A random source that depends only on its arguments, so that every build draws the same picture."""
    return random.Random(repr(seed))


def spread(first, last, count):
    """Evenly spaced values, both ends included. A single one lies in the middle."""
    return [first + (last - first) * (i / (count - 1) if count > 1 else 0.5) for i in range(count)]


def polar(x, y, radius, degrees):
    """The point at an angle clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def rect(x, y, width, height, fill, radius=None, **more):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **more)


def circle(x, y, radius, fill, **more):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **more)


def ring(x, y, radius, colour, width, **more):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **more)


def ellipse(x, y, across, down, fill, **more):
    return element("ellipse", cx=x, cy=y, rx=across, ry=down, fill=fill, **more)


def polygon(points, fill, **more):
    return element("polygon", points=_points(points), fill=fill, **more)


def path(data, fill, **more):
    return element("path", d=data, fill=fill, **more)


def line(course, colour, width, cap="round", **more):
    """A stroke along a list of points or along path data."""
    data = course if isinstance(course, str) else "M" + _points(course)
    return path(data, "none", stroke=colour, stroke_width=width, stroke_linecap=cap, stroke_linejoin="round", **more)


def arch(x, bottom, width, height, fill, **more):
    """A round-topped opening, centred on x."""
    half = width / 2
    return path(f"M{x - half:.1f} {bottom:.1f}v{half - height:.1f}a{half:.1f} {half:.1f} 0 0 1 {width:.1f} 0"
                f"V{bottom:.1f}z", fill, **more)


def star(x, y, radius, fill, points=5, waist=0.45, **more):
    return polygon([polar(x, y, radius * (waist if i % 2 else 1), i * 180 / points) for i in range(points * 2)],
                   fill, **more)


def group(*parts, **more):
    return element("g", "".join(parts), **more)


def place(x, y, *parts, scale=1, turn=0, flip=False, **more):
    """Moves parts that were drawn around (0, 0). `turn` is in degrees, clockwise."""
    return group(*parts, transform=f"translate({x:.1f} {y:.1f}) rotate({turn:.1f}) "
                 f"scale({-scale if flip else scale:.3f} {scale:.3f})", **more)


def mirrored(*parts):
    """The parts and their mirror image about x = 0."""
    return "".join(parts) + place(0, 0, *parts, flip=True)


def clipped(outline, *parts):
    """The parts, cut to the plain shapes of `outline`."""
    return group(*parts, clip_path=define("clipPath", outline))


def _stops(colours, offsets):
    stops = [colour if isinstance(colour, tuple) else (colour, 1) for colour in colours]
    return "".join(element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
                   for (colour, opacity), offset in zip(stops, offsets or spread(0, 1, len(stops))))


def fade(*colours, offsets=None, across=False):
    """A fill that runs downwards, or to the right. Each stop is a colour or (colour, opacity)."""
    return define("linearGradient", _stops(colours, offsets), x2=int(across), y2=int(not across))


def radial(*colours, offsets=None):
    """A fill that runs outwards from the centre."""
    return define("radialGradient", _stops(colours, offsets))


def glow(x, y, radius, colour=LAMP, strength=0.6):
    return circle(x, y, radius, radial((colour, strength), (colour, strength * 0.3), (colour, strength * 0.08),
                                       (colour, 0), offsets=(0, 0.35, 0.7, 1)))


def beam(x, y, length, width, turn=0, colour=LAMP, strength=0.45):
    """A cone of light that points down until it is turned."""
    cone = polygon([(-5, 0), (5, 0), (width / 2, length), (-width / 2, length)], fade((colour, strength), (colour, 0)))
    return place(x, y, cone, turn=turn)


def lifted(*parts, height=5):
    """The parts as one sheet of paper with a soft shadow. Light, being translucent, casts none."""
    steps = (element("feColorMatrix", values="0 0 0 0 .04  0 0 0 0 .04  0 0 0 0 .1  0 0 0 2.5 -2")
             + element("feGaussianBlur", stdDeviation=height) + element("feOffset", dy=height * 0.8)
             + element("feComposite", **{"in": "SourceGraphic"}))
    return group(*parts, filter=define("filter", steps, x="-25%", y="-25%", width="150%", height="160%",
                                       color_interpolation_filters="sRGB"))
