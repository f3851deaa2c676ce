"""The press hall: the rails run under two presses."""

from kit import *

scene = Picture()
track = scene.course((-3.3, -0.95), (3.3, -0.95))
ground, bed = scene.y(-0.5), scene.y(-0.95)


def frame(x):
    leg = rect(100, -590, 34, 570, dark(IRON, 0.3)) + rect(100, -590, 9, 570, IRON) + rect(92, -44, 52, 30, INK, 4)
    return place(x, bed, rect(-100, -500, 200, 480, INK, opacity=0.35), mirrored(leg))


def crown():
    """The cylinder that the ram's rod slides into, around the point between the rails."""
    return (pipe([(0, -600), (0, -800)], 34, BRASS) + rect(-66, -690, 132, 130, dark(BRASS, 0.2), 12)
            + rect(-148, -590, 296, 110, IRON, 10) + rect(-148, -500, 296, 20, dark(IRON, 0.35), 6)
            + rivets(-128, 128, -572, 256) + rivets(-128, 128, -518, 256) + meter(0, -640, 28)
            + circle(0, -540, 36, INK))


def lamp(name, colour, emblem):
    sprite(name, 520, 520, glow(0, 0, 260, colour, 0.85), circle(0, 0, 30, pale(colour, 0.1)),
           place(0, 0, glyph(emblem, PAPER, 7), scale=0.66))


scene.add(wall(scene, ground, dark(BRICK, 0.35), "bricks"), floor(scene, ground, IRON),
          view_window(720, 400, 140, 230, FUMES), beam(720, 400, 380, 330, colour=PEACH, strength=0.2))
scene.layer(pipe([(-10, 30), (1450, 30)], 34, BRASS), line("M0 130H300M1140 130H1440", INK, 8),
            *(cloth(x, 130, 80, 190 + i * 47 % 80, DYES[i]) for i, x in enumerate((70, 170, 1270, 1370))),
            vat(90, ground + 22, colour=RED), vat(1350, ground + 22, colour=VIOLET), crate(1210, ground + 16, 96))
scene.add(rails(track))
scene.layer(*(frame(scene.x(x)) + hazard(scene.x(x) - 140, bed + 22, 280, 28) for x in (-1, 1)))
scene.layer(vat(150, 1100, 260, 150, BLUE), vat(1300, 1110, 240, 140, BRASS))
scene.vignette(0.5).save("backdrop")

sprite("crown", 320, 810, crown(), pivot=FOOT)
sprite("ram", 220, 570, rect(-20, -560, 40, 440, pale(IRON, 0.45)), rect(6, -560, 14, 440, IRON),
       path("M-60-160H60l38 36V0H-98v-124z", dark(IRON, 0.15)), rivets(-76, 76, -104, 38), hazard(-98, -44, 196, 32),
       rect(-102, -14, 204, 14, INK, 3), pivot=FOOT)
lamp("lamp_red", RED, "warning")
lamp("lamp_teal", TEAL, "check")
