"""Tools, refreshments, music-box cylinders and ingredients."""

from ..creatures import TIN, winding_key
from ..glyphs import GLYPHS, glyph
from ..palette import *
from ..shapes import *

GLASS = mix(TIN, PAPER, 0.4)


def _drop(x, y, scale, colour):
    return place(x, y, path(GLYPHS["gas"].partition("z")[0], colour), scale=scale)


def _vessel(outline, level, colour):
    """Glass of the given outline, filled up to `level`."""
    return (path(outline, GLASS, fill_opacity=0.45, stroke=GLASS, stroke_width=4, stroke_linejoin="round")
            + clipped(path(outline, INK), rect(-60, level, 120, 120, colour),
                      rect(-60, level, 120, 5, pale(colour, 0.4))))


def _crank():
    return place(0, 0, line("M-42 34h30V-26h30", dark(TIN, 0.25), 14), line("M-42 31h27V-29h30", TIN, 5),
                 rect(14, -39, 50, 26, RED, 12), line("M26-32h26", PEACH, 3), rect(10, -37, 8, 22, BRASS, 2),
                 rect(-62, 19, 28, 30, BRASS, 5), rect(-55, 27, 13, 14, dark(BRASS, 0.6), 2), turn=-14)


def _mainspring():
    coil = [polar(0, 0, 9 + step * 0.205, step * 6) for step in range(236)]
    return (line(coil, dark(BRASS, 0.3), 9) + place(-1, -1.5, line(coil, mix(BRASS, LAMP), 5)) + circle(0, 0, 11, RED)
            + rect(-4, -4, 8, 8, INK) + ring(*polar(0, 0, 61, 336), 7, BRASS, 5) + star(50, -48, 13, PAPER, 4, 0.25))


def _music_box():
    return (path("M-50 0l8-54h80l8 54z", dark(WOOD)) + path("M-41-4l7-43h64l7 43z", BRICK) + star(-2, -30, 10, LAMP)
            + rect(-32, -14, 60, 20, BRASS, 7) + "".join(circle(x, -8 + x % 5, 1.5, INK) for x in range(-24, 24, 7))
            + winding_key(44, 26, 0.5, 90) + rect(-52, 0, 100, 50, WOOD, 5) + rect(-55, -2, 106, 8, pale(WOOD), 3)
            + rect(-44, 13, 84, 29, "none", 4, stroke=BRASS, stroke_width=2) + place(-2, 28, glyph("music", LAMP, 7),
                                                                                   scale=0.36)
            + line("M-42 53h6M32 53h6", BRASS, 8))


def _cylinder(colour, emblem):
    rng = chance(colour)
    pins = "".join(circle(x + rng.uniform(-2, 2), y, 1.8, dark(BRASS, 0.6)) for x in range(-36, 40, 8)
                   for y in range(-20, 24, 8) if rng.random() < 0.5)
    return place(0, 0, line("M-63 0H63", TIN, 8), rect(-48, -27, 96, 54, fade(BRASS, LAMP, BRASS, dark(BRASS)), 4),
                 pins,
                 mirrored(rect(42, -32, 12, 64, colour, 5)), circle(0, 0, 20, colour), place(0, 0, emblem, turn=24),
                 turn=-24)


def _tea():
    return (line("M-18-30q-10-10 0-18t0-16M6-30q-10-10 0-18t0-16", PEACH, 4, opacity=0.8)
            + ellipse(0, 46, 60, 12, TEAL) + ellipse(0, 43, 34, 6, dark(TEAL)) + ring(44, 8, 15, dark(PAPER, 0.1), 7)
            + path("M-48-14h88q0 48-26 58h-36q-26-10-26-58z", PAPER) + line("M-43 10Q-4 24 35 10", RED, 6, "butt")
            + ellipse(-4, -14, 44, 10, WHITE) + ellipse(-4, -13, 38, 7, fade(PLUM, ROSE, PEACH)))


def _gas_can():
    return (line("M-32-30v-20H6l10 20", dark(TEAL), 9) + line("M28-30l14-20", BRASS, 15, "butt")
            + line("M35-56l15 10", RED, 8) + rect(-46, -34, 92, 94, TEAL, 13)
            + line("M-32-20l64 66M32-20l-64 66", dark(TEAL, 0.2), 6) + circle(0, 13, 25, PAPER)
            + _drop(0, 13, 0.62, RED))


def _oil():
    return (ring(-40, 20, 18, dark(BRASS), 6) + line("M-4-8q0-22 50-44", TIN, 7) + _drop(56, -30, 0.4, LAMP)
            + path("M-44 54Q-44 2-4-4 36 2 36 54z", BRASS) + rect(-16, -14, 24, 13, RED, 3)
            + rect(-48, 48, 88, 10, dark(BRASS), 4) + line("M-30 36q2-18 14-26", LAMP, 5))


def _ember():
    return (glow(0, 8, 78, PEACH, 0.8) + ring(0, -54, 10, BRASS, 4)
            + _vessel("M-24-32q-30 46 0 80h48q30-34 0-80z", 48, INK)
            + path("M2-22Q30 10 20 28A22 20 0 0 1-21 24Q-24 10-12 0l4 9Q2-6 2-22z", RED) + _drop(0, 24, 0.62, LAMP)
            + path("M-30-30q6-18 30-18t30 18z", BRASS) + rect(-31, 45, 62, 12, BRASS, 4))


def _crystal(x, height, turn):
    return place(x, 46, path(f"M-15 0V{20 - height}L0 {-height}l15 20V0z", PAPER),
                 path(f"M0 0V{-height}l15 20V0z", pale(VIOLET, 0.55)), turn=turn)


GOODS = {
    "crank": _crank(),
    "developer": rect(-11, -66, 22, 20, WOOD, 4) + _vessel("M-13-52v34A41 41 0 1 0 13-18v-34z", 4, VIOLET)
    + line("M-16-34h32", RED, 5) + star(-10, 30, 14, LAMP, 4, 0.3) + star(17, 20, 7, PAPER, 4, 0.3)
    + circle(14, 42, 4, PEACH),
    "mainspring": _mainspring(),
    "music_box": _music_box(),
    "ember": _ember(),
    "tea": _tea(),
    "gas_can": _gas_can(),
    "oil": _oil(),
    "cylinder_lullaby": _cylinder(VIOLET, place(0, 0, path(GLYPHS["rest"], PAPER), scale=0.5)),
    "cylinder_waltz": _cylinder(RED, place(-1, 0, glyph("music", PAPER, 8), scale=0.46)),
    "cylinder_rain": _cylinder(BLUE, _drop(0, 0, 0.5, PAPER)),
    "cylinder_noise": _cylinder(IRON, line("M-36 18-16-6l6 16L0-14l7 26 8-22 19-10", PAPER, 3)),
    "indigo": path("M-56-12-8-40l64 20L8 10z", pale(BLUE, 0.2)) + path("M-56-12 8 10v44l-64-24z", BLUE)
    + path("M8 10l48-30v42L8 54z", dark(BLUE, 0.3)) + line("M-24 41V-1l48-29M32 38V-5l-64-21", PAPER, 3, "butt")
    + ellipse(0, -15, 11, 7, RED),
    "alum": _crystal(-14, 70, -34) + _crystal(14, 78, 30) + _crystal(0, 106, -3) + ellipse(0, 49, 42, 10, IRON)
    + star(42, -44, 11, LAMP, 4, 0.25),
    "rainwater": _vessel("M-28-44q0 10-14 18v74q0 12 12 12h60q12 0 12-12v-74q-14-8-14-18z", -10, pale(BLUE, 0.15))
    + rect(-34, -60, 68, 18, BRASS, 5) + circle(0, 25, 21, PAPER) + _drop(0, 25, 0.52, BLUE)
    + line("M-32 2v40", GLASS, 4),
    "soot": path("M-50 22Q-30 4-18-18 0-46 18-18 30 4 50 22z", INK, stroke=IRON, stroke_width=3)
    + path("M-62 18H62Q54 52 24 54h-48Q-54 52-62 18z", PAPER) + line("M-54 32H54", TEAL, 4, "butt")
    + "".join(circle(x, y, radius, IRON) for x, y, radius in ((-6, -10, 3), (12, 4, 2.5), (-18, 8, 2), (30, -38, 6),
                                                              (42, -54, 4), (-30, -36, 4))),
}
