"""The depot: the stove, the cot's loft, the sorting desk under its pigeonholes, and the gate to the quay."""

from kit import *

scene = Picture()
track = scene.course((-2.9, -0.95), (1.7, -0.95), (2.55, -0.78), (2.72, -0.42))
ground = 664


def gallery(left, right, y):
    """A shelf of floor on brackets, high on the wall."""
    brackets = "".join(path(f"M{x} {y + 16}h46l-46 54z", TIMBER) for x in (left + 26, right - 72))
    return brackets + rect(left, y, right - left, 20, dark(WOOD, 0.25), 3) + rect(left, y, right - left, 6, WOOD, 3)


def ladder(x, top):
    rungs = "".join(f"M{x - 20} {y}h40" for y in range(top + 30, ground, 42))
    return line(f"M{x - 20} {top - 40}V{ground}M{x + 20} {top - 40}V{ground}" + rungs, dark(WOOD, 0.3), 8)


def stove(x):
    return place(x, ground, line("M-36-100v-190", INK, 22, "butt"), glow(0, -50, 170, PEACH, 0.5),
                 line("M-44 0v-24M44 0v-24", INK, 12), rect(-58, -118, 116, 98, INK, 12),
                 rect(-68, -126, 136, 14, IRON, 4), arch(0, -38, 62, 58, fade(LAMP, RED)),
                 line("M-14-90v52M0-96v58M14-90v52", INK, 4))


def gate(x):
    outside = "".join(far_house(a, 590, 50, 60 + a % 50, DUSK.distant(0.5)) for a in spread(x - 80, x + 80, 4))
    return (glow(x, 540, 260, PEACH, 0.3) + arch(x, 642, 214, 262, TIMBER)
            + clipped(arch(x, 642, 182, 244, INK), rect(x - 95, 390, 190, 210, fade(*DUSK.sky)),
                      rect(x - 95, 590, 190, 60, fade(PEACH, PLUM)), outside))


def desk_lamp(x, y):
    return place(x, y, glow(0, -50, 190, mix(LAMP, MOSS, 0.35), 0.55), line("M0-4v-62", BRASS, 6),
                 ellipse(0, -3, 24, 6, BRASS), circle(0, -58, 11, LAMP), path("M-42-58q2-32 42-32t42 32z", "#3f9f6b"))


def counter():
    panels = "".join(rect(x, -92, 108, 72, dark(WOOD, 0.38), 5) for x in (-246, -118, 10, 138))
    return (rect(-262, -112, 524, 112, dark(WOOD, 0.2)) + panels + rect(-274, -126, 548, 18, WOOD, 5)
            + desk_lamp(-76, -126))


def kettle():
    return (line("M-26-56q26-50 52 0", INK, 6) + path("M30-22l26-34h10L40-6z", dark(RED, 0.2))
            + path("M-42 0q-6-62 42-62T42 0z", RED) + rect(-43, -10, 86, 10, dark(RED, 0.3), 3)
            + circle(0, -66, 7, BRASS) + line("M-26-26q2-18 16-24", PAPER, 4, opacity=0.5))


def typewriter():
    keys = "".join(circle(x + row * 5, -11 - row * 11, 4, PAPER) for row in range(2) for x in range(-38, 36, 12))
    return (rect(-28, -98, 56, 52, PAPER, 2) + line("M-18-86h34M-18-76h24", PLUM, 3)
            + rect(-52, -58, 104, 13, INK, 6) + path("M-54 0l10-48h88l10 48z", TEAL) + keys + circle(56, -52, 7, BRASS))


def tray():
    letters = "".join(envelope(x, y, 58, turn, colour) for x, y, turn, colour in
                      ((-18, -44, -18, PEACH), (18, -50, 14, PAPER), (0, -32, -3, PAPER)))
    return letters + path("M-46 0l-8-30H54L46 0z", BRASS) + line("M-30-6v-18M-10-6v-18M10-6v-18M30-6v-18", WOOD, 3)


def handbook():
    return (rect(-34, -92, 70, 92, PAPER, 4) + rect(-38, -92, 68, 92, BLUE, 4) + rect(-38, -92, 10, 92, dark(BLUE), 3)
            + place(1, -46, glyph("help", LAMP, 6), scale=0.7))


scene.add(room(scene, 640, PLUM, "stripes"), view_window(1130, 330, 170, 200), gate(1330), rug(640, 930, 620))
scene.layer(pigeonholes(760, 372, 6, 4), stove(112), ladder(470, 330), gallery(38, 500, 330), gallery(1000, 1290, 380),
            rect(262, 500, 130, 12, WOOD, 3), clock_face(460, 160, 40, PAPER, (300, 50)),
            bunting((540, 76), (1000, 76), 26, 10))
scene.add(rails(track), hanging_lamp(1330, 190, reach=260))
scene.layer(buffer_stop(70, 754, flip=True), sack(90, 1030, 150), sack(210, 1060, 120, PEACH), crate(1330, 1070, 150),
            crate(1190, 1075, 100), envelope(420, 960, 70, -14), envelope(900, 915, 62, 20, PEACH))
scene.vignette().save("backdrop")

sprite("counter", 580, 380, counter(), pivot=FOOT)
sprite("kettle", 150, 104, kettle(), pivot=FOOT)
sprite("cot", 300, 140, bed(0, 0), pivot=FOOT)
sprite("typewriter", 130, 106, typewriter(), pivot=FOOT)
sprite("tray", 120, 96, tray(), pivot=FOOT)
sprite("handbook", 96, 100, handbook(), pivot=FOOT)
sprite("pointer", 180, 180, glow(0, 0, 90), lifted(
    path("M-17 44h34V2h25L0-46-42 2h25z", LAMP, stroke=INK, stroke_width=5, stroke_linejoin="round")))
for frame in range(3):
    sprite(f"steam_{frame}", 140, 170, steam(0, -10 - frame * 12, 34 + frame * 7, 0.3), pivot=FOOT)
