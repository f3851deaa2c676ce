"""Inside the clock: its weights and gears, the dial from behind, the telescope and the safe."""

from kit import *

scene = Picture()
track = scene.course((-3.3, -1.1), (2.5, -1.1))
ground = scene.y(-0.6)


def dial_from_behind(x, y):
    spokes = "".join(line([polar(x, y, 40, angle), polar(x, y, 170, angle)], TIMBER, 4, opacity=0.35)
                     for angle in range(15, 360, 30))
    return (glow(x, y, 520, LAMP, 0.5) + circle(x, y, 212, TIMBER) + clock_face(x, y, 196, hands=(300, 95)) + spokes
            + beam(x, y + 60, 560, 700, 18, strength=0.2))


def weight(x, y):
    return (line(f"M{x} 110V{y - 50}", pale(IRON), 5, "butt", stroke_dasharray="11 4") + gear(x, 110, 26, IRON, 8)
            + ring(x, y - 50, 9, BRASS, 5)
            + rect(x - 27, y - 42, 54, 88, fade(LAMP, BRASS, dark(BRASS), across=True), 12)
            + line(f"M{x - 27} {y - 22}h54M{x - 27} {y + 26}h54", dark(BRASS, 0.45), 4, "butt"))


def weights():
    """The clue to the box in the safe."""
    board = rect(-180, -220, 360, 440, dark(TIMBER, 0.3), 12, stroke=WOOD, stroke_width=8)
    marks = line("M-164-86h328M-164 130h328", PAPER, 3, opacity=0.25, stroke_dasharray="4 12")
    hung = "".join(weight(x, 214 if is_high else 430)
                   for x, is_high in zip(spread(-123, 123, 4), (True, False, True, True)))
    return board + glow(0, -20, 190, LAMP, 0.2) + marks + place(0, -300, hung)


def telescope(x):
    tube = (rect(-96, -9, 40, 18, dark(BRASS), 3) + rect(-62, -15, 74, 30, BRASS, 4) + rect(6, -22, 92, 44, RED, 5)
            + rect(88, -27, 18, 54, BRASS, 4) + line("M14-12h66", PAPER, 4, opacity=0.4))
    return place(x, ground, line("M0-230-52 0M0-230 52 0M0-230V-8", WOOD, 9), place(0, -244, tube, turn=-24),
                 circle(0, -234, 11, INK))


def safe(x):
    knobs = "".join(rect(a - 8, -168, 16, 22, PAPER, 3) for a in spread(-52, 52, 5))
    return place(x, ground, rect(-88, -196, 176, 186, PINE, 14), line("M-62 0v-12M62 0v-12", INK, 20, "butt"),
                 rect(-70, -176, 140, 38, BRASS, 6), knobs,
                 rect(-70, -128, 140, 104, dark(PINE), 8, stroke=BRASS, stroke_width=3),
                 rect(46, -230, 12, 34, PAPER, 2), glow(52, -240, 70), ellipse(52, -240, 5, 9, LAMP))


def safe_open():
    """Drawn over `safe` once its lock has opened: the door swung out on its hinge, and the box inside it, whose lid and
    scrap are sprites of their own."""
    door = polygon([(-70, -128), (-108, -142), (-108, -10), (-70, -24)], dark(PINE), stroke=BRASS, stroke_width=3,
                   stroke_linejoin="round")
    slots = "".join(rect(x - 2, -62, 4, 30, INK, 2) for x in spread(-48, -18, 4))
    return (rect(-70, -128, 140, 104, INK, 8) + glow(20, -60, 70, LAMP, 0.25) + rect(-60, -70, 120, 46, WOOD, 5)
            + slots + rect(2, -64, 48, 34, dark(RED, 0.55), 3) + door)


scene.add(room(scene, ground - 24, mix(PLUM, NIGHT, 0.3), "bricks"), dial_from_behind(1150, 250),
          view_window(770, 470, 190, 250))
scene.layer(telescope(720), safe(scene.x(1.85)), table(930, ground, 110, 76), bottle(915, ground - 76, 44, BRASS),
            gear(950, ground - 92, 16, IRON, 8), barrel(1340, ground, 100))
scene.add(rails(track))
scene.layer(buffer_stop(1300, scene.y(-1.1)), gear(130, 1090, 190, dark(IRON, 0.5), 16),
            gear(390, 1110, 110, dark(BRASS, 0.55), 10, 9),
            gear(1330, 1100, 160, dark(BRASS, 0.55), 14))
scene.vignette().save("hall")

sprite("safe_open", 240, 300, safe_open(), pivot=FOOT)
sprite("safe_lid", 240, 300, rect(0, -66, 52, 38, BRASS, 4, stroke=dark(BRASS, 0.4), stroke_width=2), pivot=FOOT)
sprite("safe_scrap", 240, 300, place(26, -47, rect(-15, -10, 30, 20, PAPER, 2), line("M-9-3h18M-9 3h12", PLUM, 2),
                                     turn=-8), pivot=FOOT)
sprite("weights", 380, 460, weights())
sprite("gear_large", 220, 220, gear(0, 0, 96, dark(BRASS, 0.15), 14))
sprite("gear_small", 130, 130, gear(0, 0, 55, IRON, 8))
