"""What the cart runs on. A course is a list of picture points: the line that the cart's pivot follows."""

import math

from .palette import *
from .shapes import *
from .town import stilts


def along(course, spacing):
    """Yields (x, y, heading in degrees) at about even steps along a course."""
    for (ax, ay), (bx, by) in zip(course, course[1:]):
        count = max(1, round(math.hypot(bx - ax, by - ay) / spacing))
        for i in range(count):
            t = (i + 0.5) / count
            yield ax + (bx - ax) * t, ay + (by - ay) * t, math.degrees(math.atan2(by - ay, bx - ax))


def _lowered(course, by):
    return [(x, y + by) for x, y in course]


def _in_depth(course, *strokes):
    """Strokes (colour, width, more) of a band that lies on the ground, so that it looks thinner from the side."""
    flattening = 0.26
    stretched = [(x, y / flattening) for x, y in course]
    return group(*(line(stretched, colour, width, "butt", **more) for colour, width, more in strokes),
                 transform=f"scale(1 {flattening})")


def rails(course, bed=TIMBER):
    """Two brass rails on sleepers, running in any direction."""
    return _in_depth(course, (bed, 124, {}), (BRASS, 92, {}), (bed, 68, {}),
                     (pale(bed, 0.13), 66, {"stroke_dasharray": "16 20"}))


def deck(course, colour=TIMBER):
    """A timber way with rails on it."""
    bolts = "".join(circle(x, y + 30, 2.6, dark(BRASS, 0.35)) for x, y, _ in along(course, 56))
    return (line(_lowered(course, 26), dark(colour, 0.35), 36, "butt")
            + _in_depth(_lowered(course, 18), (dark(colour, 0.35), 170, {})) + bolts
            + _in_depth(_lowered(course, -3), (mix(colour, WOOD, 0.4), 170, {})) + rails(course, colour))


def trestle(course, bottom, colour=INK):
    """A deck with its rails, on braced stilts that reach down to `bottom`."""
    tops = [course[0], *((x, y) for x, y, _ in along(course, 150)), course[-1]]
    legs = "".join(stilts(a[0], b[0], max(a[1], b[1]) + 30, bottom, colour, 150, 13) for a, b in zip(tops, tops[1:]))
    feet = "".join(rect(x - 6.5, y + 20, 13, bottom - y - 20, colour)
                   + ellipse(x, bottom, 26, 4, "none", stroke=PAPER, stroke_width=2, opacity=0.18) for x, y in tops)
    return legs + feet + deck(course)


def boardwalk(left, right, y, bottom, colour=WOOD):
    """A level platform on stilts, without rails."""
    joints = "".join(rect(x, y, 2, 20, dark(colour, 0.6)) for x in range(int(left) + 30, int(right), 34))
    return (stilts(left + 16, right - 16, y + 16, bottom) + rect(left, y, right - left, 20, dark(colour, 0.35), 3)
            + rect(left, y, right - left, 6, colour, 3) + joints)


def railing(course, height=56, colour=INK):
    posts = "".join(line([(x, y), (x, y - height)], colour, 5) + circle(x, y - height - 5, 5, colour)
                    for x, y, _ in along(course, 60))
    return posts + line(_lowered(course, 8 - height), colour, 4) + line(_lowered(course, -height * 0.4), colour, 3)


def buffer_stop(x, y, flip=False):
    """The end of the line, facing left."""
    return place(x, y, line("M0 0v-60M0-52 44 0", INK, 10), rect(-14, -70, 20, 36, RED, 4),
                 rect(-14, -57, 20, 10, PAPER), flip=flip)
