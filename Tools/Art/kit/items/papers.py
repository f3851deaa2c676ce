"""Stamps, the letter and its scraps, notes and posters."""

from ..creatures import CREATURES
from ..glyphs import glyph
from ..palette import *
from ..props import bottle
from ..shapes import *
from ..stationery import airmail, perforated, plate, postmark
from ..town import lantern


def _scribble(x, y, loops, colour=BLUE, **more):
    return line(f"M{x} {y}" + "q3-9 5-3t5 3" * loops, colour, 2.2, **more)


def _stamp(colour, emblem):
    return perforated(80, 96, pitch=12) + plate(62, 78, colour, 2) + emblem


def _letter():
    runs = "".join(line(f"M{x} 6v{length}", BLUE, 4, opacity=0.25) for x, length in ((-34, 20), (-19, 26), (2, 16)))
    return place(0, 0, place(0, 0, airmail(264, 184, 5, 11), scale=0.5), _scribble(-42, 0, 5, opacity=0.5),
                 _scribble(-42, 16, 6, opacity=0.25), ellipse(-14, 8, 32, 15, BLUE, opacity=0.16), runs,
                 place(41, -18, plate(22, 27, TEAL, 1), star(0, 0, 7, LAMP)), postmark(20, -16, 12, opacity=0.45),
                 turn=-9)


def _scrap(turn, *parts):
    rng = chance(turn)
    torn = [(x, -42 + rng.uniform(-5, 5)) for x in spread(-56, 56, 11)]
    torn += [(56 + rng.uniform(-6, 5), y) for y in spread(-30, 44, 8)]
    paper = polygon(torn + [(-56, 44)], PAPER)
    edge = "".join(line("M-51-48V39H64", colour, 5, "butt", stroke_dasharray="12 24", stroke_dashoffset=offset)
                   for colour, offset in ((RED, 0), (TEAL, 18)))
    return place(0, 0, paper, clipped(paper, edge), *parts, turn=turn)


def _recipe():
    marks = (rect(-31, -42, 20, 18, BLUE, 3) + path("M-21-12l11 11-11 11-11-11z", pale(VIOLET, 0.3))
             + bottle(-21, 46, 28))
    return place(0, 0, path("M-46-60h92V44L30 60h-76z", PAPER), path("M46 44H30v16z", dark(PAPER, 0.2)), marks,
                 *(_scribble(-3, y, 4, PLUM) for y in (-30, 2, 34)), ring(28, -46, 13, BLUE, 3, opacity=0.25), turn=6)


def _notebook():
    return place(0, 0, rect(-42, -54, 90, 112, PAPER, 6), line("M18 50v16", RED, 8, "butt"),
                 rect(-48, -58, 92, 110, TEAL, 6), rect(-48, -58, 14, 110, dark(TEAL), 5),
                 rect(-24, -38, 58, 46, PAPER, 4),
                 place(5, -15, glyph("fish", dark(TEAL)), scale=0.72), _scribble(-20, 32, 5, LAMP), turn=-7)


def _poster(turn, ground, *parts):
    """A poster with an ornament where its title would be."""
    field = rect(-43, -58, 86, 98, ground)
    return place(0, 0, plate(98, 128, PAPER, 2), field, clipped(field, *parts), star(0, 52, 7, RED),
                 mirrored(line("M13 52h26", NIGHT, 3)), circle(0, -59, 4, BRASS), turn=turn)


_FERRY = (circle(20, -34, 11, PAPER) + rect(-14, -28, 10, 24, RED) + rect(-25, -9, 44, 18, PAPER, 3)
          + "".join(circle(x, -2, 2.6, NIGHT) for x in (-17, -8, 1, 10)) + path("M-37 7h76L28 26h-58z", INK)
          + circle(-4, 17, 12, RED) + star(-4, 17, 10, LAMP, 8, 0.3)
          + path("M-45 26" + "q7 6 15 0" * 6 + "v20h-90z", TEAL))
_PICTURES = (beam(-14, 10, 90, 90, -128, strength=0.95) + star(22, -26, 13, PAPER) + rect(-36, 4, 26, 18, ROSE, 3)
             + ring(-32, -4, 6, ROSE, 4) + ring(-17, -5, 6, ROSE, 4) + line("M-33 42l10-20 10 20", ROSE, 3))

PAPERS = {
    "stamp": place(-20, -6, _stamp(TEAL, star(0, 0, 20, LAMP)), turn=-16)
    + lifted(place(18, 8, _stamp(RED, place(0, 0, glyph("letter", PAPER), scale=0.75)), turn=10), height=2),
    "letter": _letter(),
    "scrap_number": _scrap(-8, ring(3, -13, 13, NIGHT, 6), line("M16-13q2 36-22 35", NIGHT, 6)),
    "scrap_street": _scrap(5, line("M-40-28Q2-12 46-28", NIGHT, 2.5), _scribble(-30, 27, 7),
                           *(lantern(x, y, 0.52, PEACH) for x, y in ((-26, -6), (3, -1), (32, -6)))),
    "scrap_name": _scrap(-3, line("M-14-24c-22-4-26 40-6 40s20-46 2-36q-4 10 12 8", NIGHT, 4),
                         _scribble(-2, 13, 4, NIGHT),
                         line("M-32 27q36-8 74-4", RED, 2.5), place(30, -17, glyph("heart", RED, 9), scale=0.32)),
    "recipe": _recipe(),
    "angler_notes": _notebook(),
    "poster_ferry": _poster(-5, fade(PLUM, ROSE, PEACH), _FERRY),
    "poster_toys": _poster(4, RED, star(0, -6, 90, PEACH, 12, 0.4), place(0, -4, CREATURES["frog_middle"], scale=0.58)),
    "poster_pictures": _poster(-3, NIGHT, _PICTURES),
}
