"""Poles, hooks, baits and traps."""

from ..creatures import CREATURES, TIN, winding_key
from ..palette import *
from ..props import gear
from ..shapes import *


def _hook(scale, metal, feather=None, beads=0, barbs=1):
    """A hook. The better it is, the larger and the more dressed."""
    bend = "M0-44V30a22 22 0 0 1-44 0V10"
    point = line(bend, metal, 7) + path("M-47.5 14-46-8l15 26z", metal)
    plume = "".join(place(2, -38, path("M0 0q-16-26 0-52 16 26 0 52z", shade), line("M0 0v-40", PAPER, 1.5), turn=turn)
                    for shade, turn in ((dark(feather, 0.2), 142), (feather, 108))) if feather else ""
    string = "".join(circle(0, -24 + i * 13, 7, (RED, PAPER)[i % 2]) for i in range(beads))
    return place(0 if barbs > 1 else 8, 4, plume, mirrored(point) if barbs > 1 else point, ring(0, -52, 8, metal, 5),
                 string,
                 scale=scale, turn=8)


def _trap(scale, colour, lure="", inside=None):
    """A wicker pot with a round mouth, and the catch that it favours on a tag."""
    dome = "M-54 48V4a54 44 0 0 1 108 0v44z"
    ribs = line("M-30 48V0q2-34 30-40 28 6 30 40v48M0-40v88M-54 24H54M-54 0H54M-44-21h88", colour, 3.5)
    tag = circle(40, 38, 22, PAPER) + place(40, 38, lure, scale=0.28) if lure else ""
    return place(0, 2, line("M0-42q4-24 30-14", PAPER, 3), circle(38, -52, 11, RED), rect(27, -54, 22, 5, PAPER),
                 path(dome, inside or mix(colour, NIGHT, 0.68)), ribs, line(dome, colour, 7), circle(0, 15, 18, INK),
                 ring(0, 15, 18, pale(colour), 6), rect(-61, 44, 122, 12, dark(colour, 0.15), 5), tag, scale=scale)


def _ground_bait(colour, bag):
    filings = "".join(circle(x, y, 8, (colour, pale(colour, 0.5), dark(colour, 0.15))[i % 3]) for i,
                      (x, y) in enumerate(
        ((0, -46), (-13, -38), (13, -38), (0, -33), (-26, -28), (26, -28), (-11, -26), (12, -26), (54, 52), (-54, 52))))
    return (filings + path("M-36-18C-58 20-52 58-30 58h60C52 58 58 20 36-18z", bag)
            + line("M-36-18h72", pale(bag, 0.3), 13) + gear(0, 23, 23, colour, 8) + star(42, -50, 11, PAPER, 4, 0.25))


def _pole():
    return (line("M-56 60Q-20-30 50-60", BRASS, 6) + line("M-56 60l13-28", RED, 12) + line("M50-60V30", PAPER, 2)
            + "".join(circle(x, y, 4.5, dark(BRASS)) for x, y in ((-16, -9), (10, -35), (34, -52)))
            + circle(-27, 34, 15, TIN) + circle(-27, 34, 8, IRON) + line("M-27 34l14 12", PAPER, 4)
            + circle(50, 8, 12, PAPER) + path("M38 8a12 12 0 0 1 24 0z", RED)
            + line("M50 28v12a7 7 0 0 1-14 0", TIN, 3.5))


def _winch():
    rope = line("".join(f"M{x}-24l4 44" for x in range(-28, 24, 8)), dark(PAPER, 0.3), 2)
    return (mirrored(path("M30-10h14l10 58H24z", dark(TEAL))) + rect(-60, 46, 120, 11, WOOD, 4)
            + rect(-34, -26, 68, 48, PAPER, 4) + rope + mirrored(rect(32, -44, 12, 84, TEAL, 6))
            + line("M44-2h12v-40", BRASS, 7) + circle(57, -46, 9, RED) + gear(-44, -2, 23))


def _screw():
    thread = line("".join(f"M-14 {y}l28-8" for y in range(-8, 36, 11)), dark(TIN, 0.35), 5)
    return place(0, 0, path("M-11-28h22v62L0 54l-11-20z", TIN), thread, path("M-29-26q2-24 29-24t29 24z", pale(TIN)),
                 rect(-3, -51, 6, 14, IRON), turn=-35)


TACKLE = {
    "pole": _pole(),
    "winch": _winch(),
    "hook_0": line("M16-40 6 30q-8 22-30 12L-34 12", TIN, 5) + circle(17, -44, 11, RED) + circle(14, -48, 3, PAPER),
    "hook_1": _hook(0.8, TIN, beads=1),
    "hook_2": _hook(0.86, TIN, beads=2),
    "hook_3": _hook(0.92, TIN, TEAL, 3),
    "hook_4": _hook(0.98, TIN, BLUE, 4),
    "hook_8": _hook(1, PEACH, MOSS, 2),
    "hook_10": _hook(1.04, BRASS, VIOLET, 3),
    "hook_100": _hook(1.04, TIN, RED, 2, 2),
    "hook_100ex": _hook(1.06, LAMP, ROSE, 4, 2) + star(-38, -40, 16, PAPER, 4, 0.25),
    "bait_screw": _screw(),
    "bait_key": winding_key(-22, 42, 1.8, 28),
    "ground_silver": _ground_bait(TIN, BLUE),
    "ground_gold": _ground_bait(LAMP, BRICK),
    "trap_s": _trap(0.72, BRASS),
    "trap_m": _trap(0.86, mix(BRASS, PEACH)),
    "trap_l": _trap(1, mix(WOOD, PEACH)),
    "trap_xl": _trap(1.12, dark(TIN, 0.12)),
    **{f"trap_{name}": _trap(1, colour, CREATURES[catch]) for name, colour, catch in (
        ("white", PAPER, "frog_small"), ("red", RED, "crab_middle"), ("green", MOSS, "frog_middle"),
        ("blue", BLUE, "frog_big"))},
    "trap_black": _trap(1, IRON, CREATURES["frog_gold"], INK),
}
