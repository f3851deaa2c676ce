"""Things that stand about. Those that stand are placed by the middle of their foot, the others by their centre."""

from .glyphs import glyph
from .palette import *
from .shapes import *


def crate(x, y, size=80, colour=WOOD):
    return place(x, y, rect(-40, -80, 80, 80, dark(colour), 3), line("M-13-76v72M13-76v72", dark(colour, 0.45), 2),
                 line("M-35-75h70v70h-70zM-35-5l70-70", colour, 10),
                 *(circle(a, b, 2, INK) for a in (-35, 35) for b in (-75, -5)), scale=size / 80)


def barrel(x, y, height=90, colour=WOOD):
    return place(x, y, path("M-28 0q-15-45 0-90h56q15 45 0 90z", colour),
                 line("M-10-1q-6-44 0-88M10-1q6-44 0-88", dark(colour), 2),
                 line("M-33-20h66M-33-70h66", dark(IRON, 0.4), 6), scale=height / 90)


def sack(x, y, height=80, colour=PAPER):
    return place(x, y, path("M-28 0C-46-20-32-52-9-62l-9-18q18 6 36 0L9-62C32-52 46-20 28 0z", colour),
                 path("M9-62C32-52 46-20 28 0H12C28-20 22-46 9-62z", dark(colour, 0.14)),
                 line("M-11-62h22", RED, 5), scale=height / 80)


def envelope(x, y, width=90, turn=0, colour=PAPER):
    return place(x, y, rect(-45, -30, 90, 60, colour, 4), line("M-42 27-10 0M42 27 10 0", dark(colour, 0.16), 2),
                 path("M-44-28 0 9l44-37z", dark(colour, 0.1)), line("M-43-27 0 9l43-36", dark(colour, 0.3), 2),
                 circle(0, 7, 9, RED), ring(0, 7, 5, dark(RED), 1.5), scale=width / 90, turn=turn)


def postbox(x, y, height=130):
    return place(x, y, arch(0, 0, 58, 130, RED), rect(15, -100, 14, 100, dark(RED, 0.18)),
                 rect(-34, -104, 68, 8, dark(RED), 4), rect(-18, -86, 36, 7, INK, 3), rect(-33, -14, 66, 14, INK, 3),
                 envelope(0, -52, 32), scale=height / 130)


def pipe(course, width=22, colour=IRON):
    """A pipe through a list of points, with a flange in the middle of each run."""
    drawn = line(course, dark(colour), width, "butt") + place(-width * 0.12, -width * 0.12,
                                                              line(course, colour, width * 0.5, "butt"))
    for (ax, ay), (bx, by) in zip(course, course[1:]):
        drawn += place((ax + bx) / 2, (ay + by) / 2, rect(-6, -width * 0.7, 12, width * 1.4, pale(colour, 0.12), 3),
                       turn=math.degrees(math.atan2(by - ay, bx - ax)))
    return drawn


def gear(x, y, radius, colour=BRASS, teeth=10, turn=0):
    cogs = "".join(place(0, 0, path("M-9-36l3-14H6l3 14z", colour), turn=i * 360 / teeth) for i in range(teeth))
    spokes = "".join(line([(0, 0), polar(0, 0, 30, i * 72)], dark(colour, 0.15), 7) for i in range(5))
    return place(x, y, spokes, cogs, ring(0, 0, 33, colour, 13), circle(0, 0, 12, colour),
                 circle(0, 0, 5, dark(colour, 0.6)), scale=radius / 50, turn=turn)


def valve(x, y, radius=26, colour=RED):
    return place(x, y, line("M-22 0h44M0-22v44", dark(colour), 5), ring(0, 0, 23, colour, 7), circle(0, 0, 6, BRASS),
                 scale=radius / 26, turn=25)


def meter(x, y, radius=26, needle=40):
    return place(x, y, circle(0, 0, 26, BRASS), circle(0, 0, 21, PAPER),
                 line("M-14 7A16 16 0 1 1 14 7", INK, 4, "butt", stroke_dasharray="1.5 5"),
                 line([(0, 0), polar(0, 0, 16, needle)], RED, 3), circle(0, 0, 3.5, INK), scale=radius / 26)


def steam(x, y, size=60, drift=-0.5, colour=PAPER):
    """Puffs that swell and thin as they rise."""
    return "".join(circle(x + drift * size * i * i / 7, y - size * i * (0.36 + i * 0.05), size * (0.15 + i * 0.085),
                          colour, opacity=0.45 - i * 0.09) for i in range(5))


def bottle(x, y, height=56, colour=TEAL):
    return place(x, y, rect(-4, -56, 8, 9, WOOD, 2), path("M-13 0v-26q0-8 8-12v-12H5v12q8 4 8 12V0z", colour),
                 rect(-13, -22, 26, 13, PAPER, opacity=0.85), scale=height / 56)


def plant(x, y, height=90, colour=MOSS):
    leaves = "".join(place(0, -28, path("M0 0q-17-34 0-62 17 28 0 62z", dark(colour, abs(turn) / 160)), turn=turn)
                     for turn in (-55, 55, -27, 27, 0))
    return place(x, y, leaves, path("M-15 0l-5-26h-3v-8h46v8h-3L15 0z", mix(RED, WOOD)), scale=height / 90)


def signboard(x, y, emblem, radius=38, colour=TEAL):
    """A round shop sign that shows one of the glyphs."""
    return (circle(x, y, radius, BRASS) + circle(x, y, radius - 4, colour)
            + place(x, y, glyph(emblem, PAPER), scale=radius / 50))


def bollard(x, y):
    return place(x, y, path("M-15 0l3-30q-12-16 12-16t12 16L15 0z", INK), line("M-13-20h26M-14-13h28", BRASS, 4))


def lifebuoy(x, y, radius=26):
    return place(x, y, ring(0, 0, 20, PAPER, 12), ring(0, 0, 20, RED, 12, stroke_dasharray=15.7), scale=radius / 26)


def boat(x, y, length=220, colour=TEAL, flip=False):
    """A rowing boat with a lamp at its bow, placed by its waterline."""
    return place(x, y, ellipse(0, 4, 110, 7, INK, opacity=0.3), line("M88-34l8-56q10-6 18 2", INK, 4),
                 glow(114, -76, 70), circle(114, -76, 8, LAMP), path("M-108-38Q0-20 112-46 98-8 70 2H-84z", colour),
                 path("M-95-16Q0-4 95-17 84-3 70 2H-84z", dark(colour, 0.35)), line("M-108-38Q0-20 112-46", PAPER, 5),
                 scale=length / 220, flip=flip)


def cat(x, y, scale=1, colour=INK, flip=False):
    return place(x, y, path("M-18 0q-6-26 8-38-6-8-3-26l9 8h10l9-8q3 18-3 26 8 16 4 38z", colour),
                 line("M-16-3q-22 0-18-24", colour, 6), ellipse(-4, -47, 2.4, 3, LAMP), ellipse(7, -47, 2.4, 3, LAMP),
                 scale=scale, flip=flip)
