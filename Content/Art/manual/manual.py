"""The manuals' illustrations: a small dusk scene for each lesson, and a gamepad."""

from kit import *

WIDTH, HEIGHT = 280, 156


def lesson(name, *parts):
    ground = plate(WIDTH, HEIGHT, fade(NIGHT, PLUM), 14)
    sprite(name, WIDTH, HEIGHT, clipped(ground, ground, *parts), outline(WIDTH, HEIGHT, BRASS, 3, 13, 1.5))


def mark(x, y, name, scale=0.7):
    return place(x, y, round_stamp(place(0, 0, glyph(name, RED, 6), scale=0.8)), scale=scale)


def ripples(x, y):
    """Where to tap."""
    return ring(x, y, 36, LAMP, 3, opacity=0.8) + ring(x, y, 46, LAMP, 2, opacity=0.4)


def bar(x, share, colour):
    return rect(x - 15, -60, 30, 120, INK, 6) + rect(x - 11, 56 - 112 * share, 22, 112 * share, colour, 4)


def lever(x, value):
    y = -value * 40
    return line(f"M{x} -52V52", INK, 14) + circle(x, y, 23, BRASS) + circle(x, y, 17, RED) + circle(x - 5, y - 6, 4, PEACH)


def tension(x, y):
    return (rect(x - 12, -62, 24, 124, RED, 6) + rect(x - 12, -44, 24, 88, PAPER)
            + path(f"M{x + 14} {y}l30-16v32z", LAMP))


def nudge(x, y, turn=0):
    return place(x, y, line("M0 18V-18m-12 12 12-12 12 12", LAMP, 6), turn=turn)


def gamepad():
    def stick(x, y):
        return circle(x, y, 48, INK) + circle(x, y, 36, IRON) + ring(x, y, 26, pale(IRON, 0.25), 3)

    half = (rect(130, -178, 130, 50, BRASS, 18)
            + path("M-1-146H220q76 0 100 90l38 160q14 78-52 84q-40 2-76-50l-22-30H-1z", NIGHT)
            + rect(24, -50, 44, 22, PAPER, 11))
    faces = "".join(circle(*polar(196, -34, 46, turn), 22, colour)
                    for turn, colour in ((0, LAMP), (90, ROSE), (180, IRON), (270, IRON)))
    return mirrored(half) + stick(-200, -36) + stick(96, 50) + line("M-134 50h76M-96 12v76", PAPER, 28, "butt") + faces


lesson("drive", rect(-140, 54, 280, 6, BRASS), rect(-140, 60, 280, 20, TIMBER), place(-52, 54, cart(), scale=0.62),
       ripples(82, 0), mark(82, 0, "next"))
lesson("tap", figure("postmaster", -78, 150), mark(0, -36, "talk", 0.6), postbox(80, 70, 120), star(14, 40, 18, LAMP, 4, 0.25))
lesson("gauges", bar(-26, 0.7, ROSE), bar(26, 0.4, TEAL), item("tea", -92, 0, scale=0.55), item("gas_can", 92, 0, scale=0.55))
lesson("panels", *(place(x, 0, perforated(80, 96), place(0, 0, glyph(name, RED), scale=0.9), turn=turn)
                   for x, name, turn in ((-88, "bag", -5), (0, "map", 2), (88, "log", 5))))
lesson("save", postbox(-66, 64, 124), ripples(52, 0), mark(52, 0, "save"))

lesson("cast", item("hook_0", -84, 0, scale=0.6), item("bait_screw", 0, 0, scale=0.6), mark(90, 0, "check"))
lesson("wait", lever(-70, 0), place(50, 0, glyph("clock", LAMP), scale=1.4))
lesson("strike", tension(-84, 0), line("M-56-26h22M-56 26h22M-26-12l10-6M-26 12l10 6", LAMP, 4), lever(66, 0), ripples(66, 0))
lesson("wind", lever(-96, 0.9), nudge(-50, -20), bar(14, 0.3, MOSS), item("frog_small", 86, 0, scale=0.6))
lesson("balance", tension(-84, -32), lever(46, -0.6), nudge(98, 20, 180))
sprite("gamepad", 760, 400, lifted(gamepad()))
