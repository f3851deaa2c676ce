"""Parts for the cart."""

from ..creatures import TIN
from ..palette import *
from ..props import barrel, meter, steam, valve
from ..shapes import *


def _rivet(x, y, turn):
    return place(x, y, rect(-8, -10, 16, 48, dark(BRASS, 0.15), 4), path("M-23-8q2-22 23-22T23-8z", BRASS),
                 line("M-13-16q3-7 11-8", LAMP, 4), turn=turn)


def _cushion():
    tassels = "".join(circle(x, y, 7, LAMP) for x in (-56, 56) for y in (-44, 44))
    return place(0, 0, tassels, path("M-54-42Q0-56 54-42 66 0 54 42 0 56-54 42-66 0-54-42z", radial(BRICK, RED, ROSE),
                                     stroke=BRASS, stroke_width=4),
                 line("M-32-24 32 24M32-24-32 24", dark(BRICK, 0.1), 2.5), circle(0, 0, 8, LAMP), turn=-8)


def _wheel(x, y):
    spokes = "".join(line([(0, 0), polar(0, 0, 32, i * 45)], BRASS, 4) for i in range(8))
    return place(x, y, circle(0, 0, 43, IRON), circle(0, 0, 39, INK), spokes, ring(0, 0, 31, BRASS, 6),
                 circle(0, 0, 10, RED))


def _rank(count, y):
    """One star for each size of tank."""
    return "".join(star(x, y, 7.5, LAMP) for x in spread(-7.5 * (count - 1), 7.5 * (count - 1), count))


PARTS = {
    "rivets": _rivet(-36, 16, 24) + _rivet(38, 18, -28) + _rivet(0, -20, 4),
    "cushion": _cushion(),
    "headlamp": line("M-22-42q22-36 44 0", IRON, 6) + path("M-30 62l12-24h36l12 24z", IRON) + circle(0, 0, 50, BRASS)
    + circle(0, 0, 41, radial(WHITE, LAMP, PEACH)) + ring(0, 0, 26, PAPER, 2) + glow(0, 0, 78)
    + "".join(circle(*polar(0, 0, 45.5, i * 45), 2, dark(BRASS, 0.5)) for i in range(8)),
    "whistle": steam(20, 4, 24, 0.6) + line("M-8 34l44-12", IRON, 6) + circle(40, 21, 8, RED)
    + rect(-21, 10, 14, 44, dark(BRASS)) + arch(-14, 22, 44, 76, fade(BRASS, LAMP, BRASS, dark(BRASS), across=True))
    + circle(-14, -58, 7, BRASS) + arch(-14, 8, 22, 20, INK) + rect(-39, 16, 50, 9, RED, 4)
    + rect(-36, 50, 44, 10, BRASS, 4),
    "wheel_set": _wheel(22, -18) + _wheel(-22, 18) + line("M-14 28 32-8", TIN, 7),
    "tank_1": rect(-10, -54, 20, 22, BRASS, 4) + rect(-36, -36, 72, 88, TIN, 20) + rect(-36, -4, 72, 30, TEAL)
    + _rank(1, 11),
    "tank_2": mirrored(ring(34, -20, 10, IRON, 5)) + path("M-20-50v16l-18 22v70h76v-70L20-34v-16z", TIN)
    + rect(-27, -60, 54, 12, pale(TIN), 5) + rect(-38, 6, 76, 28, TEAL) + rect(-41, 52, 82, 9, IRON, 3) + _rank(2, 20),
    "tank_3": rect(-9, -66, 18, 12, BRASS, 3) + barrel(0, 60, 116) + rect(-45, -12, 90, 28, TEAL, 3) + _rank(3, 2),
    "tank_4": line("M-28-20v-22M28-20v-22", IRON, 8) + meter(-28, -46, 18) + valve(28, -46, 16)
    + line("M-36 40v16M36 40v16", IRON, 12) + rect(-66, -26, 132, 74, fade(PEACH, mix(RED, WOOD), WOOD), 32)
    + line("M-42-25v72M42-25v72", BRASS, 6, "butt") + rect(-35, -3, 70, 28, TEAL, 5) + _rank(4, 11),
}
