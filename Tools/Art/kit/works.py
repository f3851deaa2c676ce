"""What the rooms of the dye works have in common."""

from .palette import *
from .shapes import *

DYES = (BLUE, RED, BRASS, VIOLET, TEAL, ROSE)


def cloth(x, top, width, length, colour):
    """A length of dyed cloth over a line, with the light coming through it."""
    sway = chance(x, top).uniform(-12, 12)
    sheet = f"M0 0h{width}q{sway} {length / 2} {sway / 2} {length}q{-width / 2} 14 {-width} 0Q{sway} {length / 2} 0 0z"
    spots = "".join(star(width / 2 + sway / 2, y, width / 7, PAPER, 4, opacity=0.45)
                    for y in range(60, int(length) - 40, 52))
    return place(x - width / 2, top,
                 path(sheet, fade(dark(colour, 0.2), colour, mix(colour, LAMP, 0.45)), opacity=0.94),
                 spots, rect(sway / 2, length - 24, width, 7, PAPER, opacity=0.55),
                 rect(-2, -5, width + 4, 18, dark(colour), 4))


def vat(x, y, width=130, height=90, colour=BLUE):
    """An open tub of dye, which has run down its side."""
    half = width / 2
    return place(x, y, glow(0, -height, width * 0.8, pale(colour, 0.3), 0.4),
                 path(f"M{-half} {-height}h{width}l-9 {height}H{9 - half}z", dark(WOOD)),
                 line(f"M{4 - half} {-height * 0.6}H{half - 4}M{8 - half} {-height * 0.2}H{half - 8}", dark(IRON, 0.4),
                      6),
                 ellipse(0, -height, half + 2, 13, WOOD), ellipse(0, -height, half - 7, 8, pale(colour, 0.15)),
                 line(f"M{-half / 3} {6 - height}v30m16-30v16", colour, 8))


def rivets(left, right, y, spacing=40, colour=BRASS):
    return "".join(circle(x, y, 4, colour) for x in spread(left, right, int((right - left) / spacing) + 1))


def hazard(x, y, width, height):
    """A band of warning stripes, placed by its upper left."""
    band = rect(x, y, width, height, LAMP)
    return band + clipped(band, *(line([(a, y + height + 8), (a + height + 16, y - 8)], INK, 14, "butt")
                                  for a in range(int(x - height - 16), int(x + width), 40)))


def firebox(x, y, width=110, height=90):
    """A barred opening full of flames."""
    flames = "".join(path(f"M{a - width / 6} {y}q0 {-tall / 2} {width / 6} {-tall}q{width / 6} {tall / 2} {width / 6} {tall}z",
                          LAMP)
                     for a, tall in zip(spread(x - width / 3.2, x + width / 3.2, 3),
                                        (height * 0.5, height * 0.8, height * 0.6)))
    bars = "".join(f"M{a} {y}v{-height}" for a in spread(x - width / 3, x + width / 3, 4))
    opening = arch(x, y, width, height, fade(RED, PEACH))
    return (arch(x, y + 7, width + 18, height + 16, INK) + opening + clipped(opening, flames, line(bars, INK, 6))
            + glow(x, y - height / 3, width * 1.7, PEACH, 0.5))
