"""The clockwork frogs and crabs, each within about 130 units around (0, 0)."""

from .palette import *
from .shapes import *
from .town import clock_face

TIN = "#b9c0d4"


def winding_key(x=0, y=0, scale=1, turn=0, colour=BRASS):
    """Placed by the end of its shaft, and pointing up."""
    return place(x, y, rect(-4, -34, 8, 34, dark(colour, 0.15), 2), mirrored(ring(14, -38, 10, colour, 8)),
                 rect(-6, -44, 12, 16, colour, 3), scale=scale, turn=turn)


def _eye(x, y, radius, lid, asleep):
    if asleep:
        return line(f"M{x - radius * 0.8} {y}q{radius * 0.8} {radius * 0.9} {radius * 1.6} 0", dark(lid, 0.7), 3)
    return circle(x, y, radius, PAPER) + circle(x, y + 1, radius * 0.55, INK) + circle(x + 2, y - 2, 1.8, WHITE)


def frog(colour=MOSS, behind="", front="", asleep=False, girth=42):
    """A sitting frog, with whatever it wears drawn `behind` and in `front` of it."""
    shade = dark(colour, 0.24)
    haunch = (place(girth + 2, 30, ellipse(0, 0, 15, 25, shade), turn=22) + circle(girth + 7, 22, 3.5, LAMP)
              + line(f"M{girth - 6} 54h24M{girth} 53l15-6", shade, 7))
    foreleg = line("M27 20l-3 32M15 55l9-4 8 4", dark(colour, 0.1), 8)
    rivets = "".join(circle(x, -1 + 7 * (1 - (x / 34) ** 2), 1.5, dark(colour, 0.45)) for x in spread(-33, 33, 8))
    return (winding_key(girth - 8, 6, 0.72, 58) + behind + mirrored(haunch) + ellipse(0, 20, girth, 34, colour)
            + ellipse(0, 29, girth * 0.56, 24, pale(colour, 0.68)) + mirrored(foreleg, circle(22, -35, 16, colour))
            + ellipse(0, -13, 44, 25, colour) + _eye(-22, -36, 11, colour, asleep) + _eye(22, -36, 11, colour, asleep)
            + mirrored(ellipse(33, -12, 6, 4, ROSE, opacity=0.75), circle(4, -22, 1.4, dark(colour, 0.6)))
            + line("M-25-14Q0 3 25-14", dark(colour, 0.65), 3) + rivets + front)


def crab(shell, claw, colour=RED):
    """A crab made of a household `shell`. `claw` is its right claw, drawn around the wrist."""
    legs = line("M24 26l26-4 13 14M24 33l22 2 10 15M20 38l15 6 4 12", dark(colour, 0.15), 5.5)
    arm = line("M26 16q22-2 22-24", dark(colour, 0.15), 7) + place(48, -10, claw, turn=8) + circle(48, -8, 4.5, LAMP)
    return (mirrored(legs, arm) + shell + _eye(-12, 14, 8, colour, False) + _eye(12, 14, 8, colour, False)
            + line("M-6 29q6 5 12 0", INK, 2.5))


def _pincer(colour):
    return path("M0 2C-22-2-20-30-6-38L0-17l8-19C22-24 20-2 0 2z", colour)


_DRUM = (rect(-22, 26, 44, 26, RED, 3) + line("M-21 30l10 19 11-19 11 19 10-19", PAPER, 2)
         + line("M-22 52h44", BRASS, 4)
         + ellipse(0, 26, 23, 7, PAPER) + mirrored(line("M32 10 9 22", WOOD, 3.5), circle(8, 22, 3.5, RED)))
_FIREBOX = (circle(0, 31, 19, BRASS) + circle(0, 31, 15, radial(LAMP, RED))
            + line("M-7 18v26M0 16v30M7 18v26", INK, 2.5))
_STACK = (path("M-7-30v-22l-4-8h22l-4 8v22z", IRON) + rect(-12, -63, 24, 5, BRASS, 2)
          + circle(20, -66, 6, PAPER, opacity=0.6))
_NIGHTCAP = (path("M-17-38Q-8-72 16-64q20 6 26 16-16-8-26-4v14z", ROSE) + line("M-16-39h31", PAPER, 7)
             + circle(43, -48, 6, PAPER) + star(-50, -50, 9, LAMP) + star(-58, -28, 5, LAMP))
_LIVERY = (path("M-14-42l-2-22h32l-2 22z", RED) + rect(-14, -49, 28, 5, LAMP) + mirrored(path("M0 12l15-8v16z", RED))
           + circle(0, 12, 4, dark(RED)) + circle(0, 28, 3, BRASS) + circle(0, 40, 3, BRASS))
_CROWN = path("M-13-39l-4-21 10 9 7-14 7 14 10-9-4 21z", LAMP) + clock_face(0, 31, 21, PAPER)

_THIMBLE = (path("M-31 38l5-42q4-20 26-20t26 20l5 42z", TIN) + rect(-35, 34, 70, 9, dark(TIN), 4)
            + "".join(circle(x, y, 2, dark(TIN, 0.35)) for y, half in ((-16, 10), (-8, 18), (0, 20))
                      for x in spread(-half, half, half // 4 + 1)))
_SCISSORS = path("M4 4Q-18-20-13-52L5-8z", TIN) + path("M-4 4Q18-20 12-52L-5-8z", pale(TIN, 0.5))
_KETTLE = (line("M-24-14q-2-42 24-42t24 42", INK, 6) + path("M-40 42C-52-6-26-24 0-24S52-6 40 42z", TEAL)
           + arch(0, -20, 34, 17, BRASS) + circle(0, -39, 5, RED) + rect(-42, 36, 84, 8, BRASS, 4)
           + line("M-32 4q3-12 13-17", pale(TEAL, 0.5), 4))

CREATURES = {
    "frog_small": place(0, 6, frog(mix(MOSS, TIN, 0.3), girth=36), scale=0.84),
    "frog_middle": frog(MOSS, front=_DRUM),
    "frog_big": place(0, 3, frog(mix(WOOD, PEACH, 0.35), _STACK, _FIREBOX, girth=49), scale=1.03),
    "frog_dreamer": frog(pale(BLUE, 0.25), front=_NIGHTCAP, asleep=True, girth=38),
    "frog_porter": frog(pale(TEAL, 0.08), front=_LIVERY, girth=46),
    "frog_gold": frog(mix(BRASS, "#ffcc55"), front=_CROWN) + star(-54, -44, 11, PAPER, 4, 0.25),
    "crab_small": place(0, -2, crab(_THIMBLE, _pincer(PEACH), PEACH), scale=0.88),
    "crab_middle": crab(winding_key(0, 0, 0.8) + ellipse(0, 18, 39, 27, RED), _SCISSORS),
    "crab_big": crab(_KETTLE, place(3, 0, _pincer(RED), scale=1.15)),
}
