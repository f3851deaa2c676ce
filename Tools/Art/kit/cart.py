"""The night post's rail cart: one small model, seen from any side.

In the model x points forwards, y to the near side of a cart that faces right, and z up from the rail.
"""

from .palette import *
from .props import envelope, sack
from .shapes import *

FORESHORTENING = 0.3  # How much of a distance into the picture shows as height.
HALF_LENGTH, HALF_WIDTH, CORNER = 100, 40, 20
FLOOR, RIM, WHEEL = 26, 92, 25


class _View:
    """Projects the model for a heading, in degrees clockwise from facing right."""

    def __init__(self, heading):
        self.cos, self.sin = math.cos(math.radians(heading)), math.sin(math.radians(heading))

    def depth(self, x, y):
        """How far a point lies towards the viewer."""
        return x * self.sin + y * self.cos

    def point(self, x, y, z):
        return x * self.cos - y * self.sin, self.depth(x, y) * FORESHORTENING - z

    def face(self, origin, direction, *parts):
        """Parts drawn on the upright plane through `origin` whose x axis runs along `direction`."""
        (a, b), (e, f) = self.point(*direction, 0), self.point(*origin)
        return group(*parts, transform=f"matrix({a or 0.001:.4f} {b:.4f} 0 1 {e:.1f} {f:.1f})")


def _plan(inset=0):
    """The body's outline from above."""
    corners = ((1, -1), (1, 1), (-1, 1), (-1, -1))
    return [polar(x * (HALF_LENGTH - CORNER), y * (HALF_WIDTH - CORNER), CORNER - inset, i * 90 + step)
            for i, (x, y) in enumerate(corners) for step in range(0, 91, 15)]


def _band(view, low, high, colour, inset=0):
    """The visible walls of the body between two heights, shaded where they turn away."""
    plan, drawn = _plan(inset), ""
    for a, b in zip(plan, plan[1:] + plan[:1]):
        facing = view.depth(b[1] - a[1], a[0] - b[0]) / math.dist(a, b)
        if facing > 0:
            shade = dark(colour, 0.3 * (1 - facing))
            drawn += polygon([view.point(*a, low), view.point(*b, low), view.point(*b, high), view.point(*a, high)],
                             shade, stroke=shade, stroke_width=0.8, stroke_linejoin="round")
    return drawn


def _wheels(view, side):
    drawn, outwards = "", 1 if view.depth(0, side) >= 0 else -1
    for x in sorted((-56, 56), key=lambda x: view.depth(x, 0)):
        for y in spread(HALF_WIDTH + 3 - 5 * outwards, HALF_WIDTH + 3 + 5 * outwards, 6):
            drawn += view.face((x, side * y, WHEEL), (1, 0), circle(0, 0, WHEEL, INK, stroke=INK, stroke_width=1))
        drawn += line([view.point(x, side * (HALF_WIDTH + 3), z) for z in (4, 2 * WHEEL - 4)], INK, 10)
    spokes = line("".join("M0 0L{:.1f} {:.1f}".format(*polar(0, 0, 17, i * 60)) for i in range(6)), dark(BRASS), 2.5)
    hubs = "".join(place(x, 0, spokes, ring(0, 0, 17.5, BRASS, 4), circle(0, 0, 5, BRASS)) for x in (-56, 56))
    rod = line("M-50 9H62", pale(BRASS, 0.35), 5.5)
    return drawn + (view.face((0, side * (HALF_WIDTH + 8), WHEEL), (1, 0), hubs, rod) if outwards > 0 else "")


def _body(view, near):
    drawn = (_band(view, FLOOR - 8, FLOOR, TIMBER, 3) + _band(view, FLOOR, RIM, RED) + _band(view, 37, 43, BRASS)
             + polygon([view.point(*p, RIM) for p in _plan()], mix(RED, PEACH, 0.35))
             + polygon([view.point(x, y * 0.6, RIM) for x, y in _plan(10) if x < 0]
                       + [view.point(40, -18, RIM), view.point(40, 18, RIM)], dark(RED, 0.6))
             + view.face((0, near * HALF_WIDTH, 68), (1, 0), envelope(0, 0, 46)))
    if view.sin > 0.01:
        drawn += view.face((HALF_LENGTH, 0, 30), (0, 1), mirrored(circle(20, 0, 6, BRASS)))
    elif view.sin < -0.01:
        drawn += view.face((-HALF_LENGTH, 0, 66), (0, 1), envelope(0, 0, 34), mirrored(circle(20, 36, 5, PEACH)))
    return drawn


def _driver(view, bob):
    peak_x, peak_y = view.point(19, 0, 0)
    peak = ellipse(peak_x, peak_y - 55, 19, 5.5, dark(TEAL, 0.3))
    eyes = "".join(ellipse(view.point(15, y, 0)[0], -44, 2.4, 3.4, LAMP) for y in (-8, 8) if view.depth(15, y) > 1)
    tail = view.point(-34, 8, 0)[0]
    return (path("M-27 2q0-30 27-30T27 2Q0 9-27 2z", NIGHT) + circle(0, bob - 46, 21, INK)
            + line(f"M-14-26q14 6 28 0M0-25Q{tail / 2:.0f} -22 {tail:.0f} {-27 - bob * 3}", BRASS, 7)
            + place(0, bob, eyes, peak * (view.sin < 0), path("M-22-53q-2-23 22-23t22 23q-22 4-44 0z", TEAL),
                    peak * (view.sin >= 0), circle(0, -76, 3, BRASS)))


def _funnel(bob, smoking):
    puffs = "".join(circle(-i * 7 - bob, -60 - i * 19 - bob * 4, 6 + i * 3.5 + bob, PAPER, opacity=0.5 - i * 0.14)
                    for i in range(3))
    return (ellipse(0, 0, 14, 4, BRASS) + path("M-8 0v-32l-6-14h28L8-32V0z", INK) + rect(-15, -49, 30, 6, BRASS, 3)
            + puffs * smoking)


def _headlamp(view):
    casing = line([view.point(HALF_LENGTH - 6, 0, 68), view.point(HALF_LENGTH + 2, 0, 68)], BRASS, 28)
    lens = view.point(HALF_LENGTH + 8, 0, 68)
    bulb = circle(*lens, 11, LAMP) + circle(*lens, 6, PAPER) if view.sin > -0.01 else ""
    return glow(*lens, 70, LAMP, 0.75) + casing + bulb


def cart(heading=0, idle=None, crewed=True):
    """The cart around the point between its rails. `idle` is 0 or 1 for the frames of a standing engine."""
    view, bob = _View(heading), 2 * (idle or 0)
    near = 1 if view.cos >= 0 else -1
    load = ((-58, sack(0, 4, 72)), (4, _driver(view, bob) * crewed), (70, _funnel(bob, idle is not None)))
    aboard = "".join(place(*view.point(x, 0, RIM), drawing)
                     for x, drawing in sorted(load, key=lambda item: view.depth(item[0], 0)))
    lamp, lamp_shows = _headlamp(view), view.sin > -0.01
    shadow = polygon([view.point(*p, 0) for p in _plan(-6)], INK, opacity=0.3)
    return (shadow + _wheels(view, -near)
            + place(0, bob / 2, lamp * (not lamp_shows), _body(view, near), aboard, lamp * lamp_shows)
            + _wheels(view, near))
