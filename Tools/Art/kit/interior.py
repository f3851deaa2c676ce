"""Rooms and their furniture."""

from .landscape import moon
from .palette import *
from .props import bottle, envelope, plant
from .shapes import *
from .town import bricks, far_house


def wall(picture, bottom, colour=PLUM, pattern="stripes"):
    """A back wall of stripes, planks, bricks or diamonds, above a wainscot."""
    width, trim = picture.width, dark(colour, 0.4)
    columns = range(0, width + 72, 72)
    patterns = {
        "stripes": lambda: "".join(rect(x, 0, 30, bottom, PAPER, opacity=0.045) for x in columns),
        "planks": lambda: "".join(rect(x, 0, 3, bottom, INK, opacity=0.25) for x in columns),
        "bricks": lambda: bricks(0, 0, width, bottom, dark(colour, 0.12)),
        "diamonds": lambda: "".join(star(x + y % 120 * 0.6, y, 10, PAPER, 4, opacity=0.08)
                                    for x in columns for y in range(0, int(bottom), 60))}
    panels = "".join(rect(x + 14, bottom - 96, 116, 70, dark(trim, 0.2), 4) for x in columns[::2])
    return (rect(0, 0, width, bottom, fade(dark(colour, 0.45), colour)) + patterns[pattern]()
            + rect(0, bottom - 116, width, 116, trim) + rect(0, bottom - 122, width, 9, pale(trim, 0.14)) + panels)


def floor(picture, top, colour=WOOD):
    """Boards that run towards the viewer."""
    middle = picture.width / 2
    seams = "".join(f"M{middle + x} {top}L{middle + x * 1.9} {picture.height}"
                    for x in range(-picture.width, picture.width, 80))
    return (rect(0, top, picture.width, picture.height - top, fade(dark(colour, 0.3), dark(colour, 0.72)))
            + line(seams, INK, 2.5, opacity=0.3) + rect(0, top, picture.width, 30, fade((INK, 0.4), (INK, 0))))


def beams(picture, bottom, posts=(), colour=TIMBER):
    """A ceiling beam, and a braced post down to `bottom` at each x of `posts`."""
    uprights = "".join(rect(x - 19, 0, 38, bottom, colour) + line(f"M{x - 110} 60l110 110 110-110", colour, 20)
                       for x in posts)
    return uprights + rect(0, 0, picture.width, 72, colour) + rect(0, 66, picture.width, 6, pale(colour, 0.1))


def room(picture, floor_top, colour=PLUM, pattern="stripes"):
    """A whole empty room: wall, floor and beams."""
    return (wall(picture, floor_top, colour, pattern) + floor(picture, floor_top)
            + beams(picture, floor_top, (19, picture.width - 19)))


def view_window(x, bottom, width=220, height=320, mood=DUSK):
    """A window seen from inside, with the town beyond it."""
    opening, top = arch(x, bottom, width, height, INK), bottom - height
    town = "".join(far_house(a, bottom - 6, 44, 44 + i * 37 % 50, mood.distant(0.5))
                   for i, a in enumerate(spread(x - width / 2, x + width / 2, int(width // 46))))
    return (arch(x, bottom, width + 28, height + 14, TIMBER)
            + clipped(opening, rect(x - width / 2, top, width, height, fade(*mood.sky)),
                      moon(x + width * 0.2, top + height * 0.25, width * 0.09), town)
            + line(f"M{x} {top}V{bottom}M{x - width / 2} {top + height * 0.45}h{width}", TIMBER, 8)
            + rect(x - width / 2 - 26, bottom, width + 52, 16, WOOD, 4))


def hanging_lamp(x, y, shade=TEAL, reach=420):
    """A shaded lamp on a cord from the top of the picture."""
    return (line([(x, 0), (x, y - 30)], INK, 4) + beam(x, y - 20, reach, reach * 1.1, strength=0.3)
            + place(x, y, glow(0, 10, 240, LAMP, 0.5), circle(0, 2, 15, LAMP),
                    path("M-50 0q6-32 40-38v-9h20v9q34 6 40 38z", shade), line("M-50 0H50", BRASS, 4)))


def shelf(x, y, width=260, wares=("books", "bottle", "plant", "parcel")):
    """A wall shelf, filled at random with the kinds of `wares`."""
    rng, colours = chance(x, y), (RED, TEAL, BRASS, ROSE, BLUE)
    makers = {
        "books": lambda a: "".join(rect(a - 21 + i * 14, y - tall, 13, tall, dark(rng.choice(colours), 0.15), 2)
                                   + rect(a - 21 + i * 14, y - tall + 8, 13, 3, LAMP)
                                   for i, tall in enumerate(rng.sample(range(42, 66), 3))),
        "bottle": lambda a: bottle(a, y, rng.uniform(46, 68), rng.choice(colours)),
        "plant": lambda a: plant(a, y, 62),
        "parcel": lambda a: rect(a - 21, y - 34, 42, 34, mix(BRASS, WOOD), 2)
        + line(f"M{a} {y}v-34m-21 17h42", PAPER, 2, "butt")}
    goods = "".join(makers[rng.choice(wares)](a)
                    for a in spread(x - width / 2 + 30, x + width / 2 - 30, int(width // 50)))
    return goods + place(x, y, mirrored(path(f"M{width / 2 - 24} 10v30l-26-30z", TIMBER)),
                         rect(-width / 2, 0, width, 12, WOOD, 3))


def pigeonholes(x, bottom, columns=5, rows=4):
    """A sorting rack with letters in some of its holes."""
    rng, cell = chance(x, bottom), 62
    left, top = x - columns * cell / 2, bottom - rows * cell
    drawn = rect(left - 6, top - 6, columns * cell + 12, rows * cell + 12, WOOD, 5)
    for i in range(columns * rows):
        a, b = left + i % columns * cell, top + i // columns * cell
        drawn += rect(a + 4, b + 4, cell - 8, cell - 8, dark(TIMBER), 3)
        if rng.random() < 0.55:
            drawn += envelope(a + cell / 2, b + 39, 42, rng.uniform(-16, 16), rng.choice((PAPER, PAPER, PEACH)))
    return drawn


def table(x, y, width=260, height=110, colour=WOOD):
    leg = path(f"M{width / 2 - 32} {-height}h18l-4 {height}h-10z", dark(colour, 0.35))
    return place(x, y, mirrored(leg), rect(18 - width / 2, -height, width - 36, 40, dark(colour)),
                 circle(0, 26 - height, 4, BRASS), rect(-width / 2, -height, width, 14, colour, 4))


def bed(x, y, colour=TEAL):
    return place(x, y, rect(-130, -66, 260, 36, PAPER, 10), rect(-124, -88, 66, 28, PAPER, 14),
                 rect(-62, -78, 194, 54, colour, 14), rect(-62, -78, 24, 54, pale(colour, 0.4), 8),
                 line("M-136 0v-124M136 0v-88M-136-24h272", WOOD, 13))


def rug(x, y, width=420, colour=BRICK):
    return (ellipse(x, y, width / 2, width / 11, colour)
            + ellipse(x, y, width / 2.3, width / 14, "none", stroke=BRASS, stroke_width=3, stroke_dasharray="12 8"))


def framed(x, y, width, height, *parts, ground=NIGHT):
    """A picture on the wall; its parts are drawn around its centre."""
    canvas = rect(-width / 2, -height / 2, width, height, ground)
    return place(x, y, rect(-width / 2 - 9, -height / 2 - 9, width + 18, height + 18, BRASS, 4), canvas,
                 clipped(canvas, *parts))


def curtain(x, top, width, height, colour=RED, flip=False):
    """A curtain that hangs to the right of x and is tied back towards it."""
    folds = "".join(path(f"M0 0H{width * t}Q{width * t} {height * 0.45} {width * t * 0.35} {height * 0.68}"
                         f"L{width * t * 0.5} {height}H0z", dark(colour, 0.15 + 0.17 * (i % 2)))
                    for i, t in enumerate(spread(1, 0.2, 5)))
    return place(x, top, folds, line([(0, height * 0.68), (width * 0.36, height * 0.68)], BRASS, 9), flip=flip)
