"""The picture house: a screen between red curtains, the projector's beam, and a rack of spoiled reels."""

from kit import *

scene = Picture()
GROUND = 664
SCREEN_X, SCREEN_Y, SCREEN_WIDTH, SCREEN_HEIGHT = 890, 300, 460, 330
SILVER = mix(PAPER, BLUE, 0.15)
REELS = (("lamps", lantern(0, 6, 0.85)), ("frogs", item("frog_small", scale=0.42)), ("clock", clock_face(0, 0, 25, PAPER, (300, 50))))


def screen():
    """It shows the newsreel's first picture: the town before the water."""
    tone = mix(SILVER, PLUM, 0.4)
    town = "".join(far_house(x, 170, 62, 70 + i * 43 % 70, tone) for i, x in enumerate(spread(-210, 210, 7)))
    scratches = line("M-150-165v330M96-165v210", PLUM, 1.5, opacity=0.25)
    return glow(SCREEN_X, SCREEN_Y, 520, SILVER, 0.35) + framed(
        SCREEN_X, SCREEN_Y, SCREEN_WIDTH, SCREEN_HEIGHT, circle(120, -80, 36, PAPER), town, scratches, ground=SILVER)


def proscenium():
    swags = "".join(ellipse(x, 104, 50, 40, dark(RED, 0.12), stroke=BRASS, stroke_width=5) for x in spread(-270, 270, 7))
    bulbs = "".join(glow(x, 560, 46, LAMP, 0.7) + circle(x, 560, 7, LAMP) for x in spread(-280, 280, 8))
    return place(SCREEN_X, 0, mirrored(curtain(-322, 80, 150, 490)), swags, rect(-332, 62, 664, 44, dark(RED, 0.3), 6),
                 rect(-332, 100, 664, 6, BRASS), star(0, 84, 30, LAMP), rect(-332, 566, 664, 82, dark(WOOD, 0.35)),
                 rect(-340, 560, 680, 14, WOOD, 4), bulbs)


def spool(x, y, radius, colour):
    holes = "".join(circle(*polar(0, 0, radius * 0.56, turn), radius * 0.22, INK) for turn in range(0, 360, 72))
    return place(x, y, circle(0, 0, radius, colour), holes, circle(0, 0, radius * 0.12, INK))


def projector(x, y):
    return place(x, y, rect(-126, 0, 240, 16, WOOD, 3), mirrored(path("M96 16v44L52 16z", TIMBER)),
                 line("M-30 0l16-40M40 0L24-40M-20-90l-22-40M20-90l22-40", INK, 9), spool(-46, -136, 40, BRASS),
                 spool(42, -134, 32, BRASS), rect(-56, -96, 116, 62, TEAL, 10), line("M-36-80v30M-22-80v30M-8-80v30", LAMP, 4),
                 path("M60-78l34-8v42l-34-8z", INK), glow(98, -65, 70, PAPER, 0.9))


def reel(emblem):
    return spool(0, 0, 62, RED) + ring(0, 0, 62, dark(RED, 0.4), 4) + circle(0, 0, 38, NIGHT) + emblem


def rack():
    """The reels hang dull until the cart is beside them."""
    pegs = "".join(place(*scene.at(2.68, 1.4 - i * 0.72), spool(0, 0, 58, dark(RED, 0.45))) for i in range(3))
    return rect(1243, 136, 160, 506, dark(WOOD, 0.5), 10) + rect(1251, 144, 144, 490, dark(TIMBER), 6) + pegs


def seats(y, size, colour, shift):
    seat = rect(-46, -96, 92, 130, colour, 26) + rect(-34, -84, 68, 9, pale(colour, 0.14), 4) + circle(0, -52, 5, dark(BRASS))
    return "".join(place(x, y, seat, scale=size) for x in range(shift, 1540, int(108 * size)))


def orchestrion():
    pipes = "".join(rect(x - 7, -286 + abs(x) * 0.6, 14, 70, BRASS, 4) for x in spread(-54, 54, 7))
    return (pipes + rect(-82, -236, 164, 236, WOOD, 12) + arch(0, -120, 132, 102, dark(PLUM, 0.3))
            + rect(-90, -126, 180, 14, dark(WOOD, 0.3), 4) + rect(-62, -94, 124, 72, dark(WOOD, 0.35), 8)
            + place(0, -58, glyph("music", LAMP), scale=0.8) + line("M82-80h18v-24", BRASS, 6))


def dancer(colour):
    return (line("M0 0v-22l13 8M0-48l-16-16M0-48l20-6", PAPER, 3.5) + path("M-20-22 0-56l20 34z", colour)
            + circle(0, -62, 8, PEACH))


scene.add(wall(scene, 640, dark(PLUM, 0.25), "diamonds"), floor(scene, 640, mix(WOOD, RED, 0.3)), beams(scene, 640, (19,)),
          screen())
scene.layer(proscenium(), rack(), projector(164, 306), framed(92, 440, 62, 88, item("poster_pictures", scale=0.6)))
scene.add(rails(scene.course((-3.3, -0.95), (1.75, -0.95))))
scene.layer(buffer_stop(1120, 754), plant(1300, 730, 110))
scene.layer(seats(950, 1, dark(RED, 0.4), 20), cat(992, 870, 0.9))
scene.layer(seats(1070, 1.3, dark(RED, 0.6), -30))
scene.vignette(0.5).save("backdrop")

light = fade((PAPER, 0.5), (PAPER, 0.04), across=True)
sprite("beam", 640, 460, path("M0-12 640-104V224L0 12z", light), pivot=(0, 0.5))
sprite("orchestrion", 220, 300, orchestrion(), pivot=FOOT)
sprite("footlights", 360, 360, glow(0, 0, 180, LAMP, 0.8))
sprite("darkness", 1440, 1080, plate(1440, 1080, INK))
for number, colour in enumerate((ROSE, TEAL), 1):
    sprite(f"dancer_{number}", 56, 76, dancer(colour), pivot=FOOT)
for name, emblem in REELS:
    warning = place(48, -44, circle(0, 0, 24, PAPER), place(0, -1, glyph("warning", RED, 7), scale=0.58))
    sprite(f"reel_{name}", 160, 160, lifted(reel(emblem), warning))
