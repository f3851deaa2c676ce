"""Stamps, postmarks and airmail borders, drawn around (0, 0)."""

from .palette import *
from .shapes import *


def plate(width, height, fill, radius=0, inset=0, **more):
    """A centred rectangle, `inset` smaller on every side."""
    return rect(inset - width / 2, inset - height / 2, width - 2 * inset, height - 2 * inset, fill, radius, **more)


def outline(width, height, colour, thickness, radius=0, inset=0, **more):
    return plate(width, height, "none", radius, inset, stroke=colour, stroke_width=thickness, **more)


def perforated(width, height, fill=PAPER, pitch=16):
    """A postage stamp's paper. Where the sides are multiples of the pitch, it tiles."""
    hole, data = pitch * 0.27, f"M{-width / 2} {-height / 2}"
    for dx, dy, length in ((1, 0, width), (0, 1, height), (-1, 0, width), (0, -1, height)):
        count = round(length / pitch)
        land = length / count / 2 - hole
        step = f"l{dx * land:.3f} {dy * land:.3f}"
        data += f"{step}a{hole:.2f} {hole:.2f} 0 0 0 {dx * hole * 2:.3f} {dy * hole * 2:.3f}{step}" * count
    return path(data + "z", fill)


def airmail(width, height, inset=9, thickness=9):
    """Paper with a slanted red and teal edge, which repeats every 96 units."""
    edge, reach = "", int((width + height) / 96) + 2
    for i in range(-reach, reach):
        x = i * 48 + height / 2
        edge += polygon([(x, -height / 2), (x + 32, -height / 2), (x + 32 - height, height / 2),
                         (x - height, height / 2)], TEAL if i % 2 else RED)
    return (plate(width, height, PAPER, 12) + clipped(plate(width, height, INK, 6, inset), edge)
            + plate(width, height, PAPER, 3, inset + thickness))


def round_stamp(*parts, radius=42, colour=RED):
    """The paper disc that marks whatever can be tapped."""
    dash = 2 * math.pi * (radius - 6.5) / 18
    return (lifted(circle(0, 0, radius, PAPER), height=2.5)
            + ring(0, 0, radius - 6.5, colour, 2.6, stroke_dasharray=f"{dash * 0.6:.2f} {dash * 0.4:.2f}")
            + "".join(parts))


def postmark(x, y, radius=50, colour=INK, opacity=0.3, turn=-12):
    waves = line("".join(f"M58 {row}q14-10 28 0t28 0 28 0" for row in (-20, 0, 20)), colour, 3)
    return place(x, y, ring(0, 0, 50, colour, 3), ring(0, 0, 39, colour, 1.5), star(0, 0, 20, colour), waves,
                 scale=radius / 50, turn=turn, opacity=opacity)
