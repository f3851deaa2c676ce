"""The lock: the ramp up from the basin, the turntable, the lift to the tower, and the gate in the fog."""

import math

from kit import *

scene = Picture()
low_line = scene.course((-3.3, -1), (-1.85, -1), (-0.3, -0.55), (3.3, -0.55))
slipway = scene.course((-2, -1), (-1.2, -1.75), (-0.7, -2.5))
high_line = scene.course((0.95, 1.2), (3.3, 1.2))
ground, basin, shaft = scene.y(-0.44), scene.y(-0.89), scene.x(0.45)
GREEN = "#7ff0d0"


def lift_frame():
    weight = scene.x(-0.3)
    return (stilts(shaft - 118, shaft + 118, 50, 600, dark(IRON, 0.62), 236, 8)
            + line(f"M{shaft - 118} 40V{ground}M{shaft + 118} 40V{ground}", dark(IRON, 0.3), 16, "butt")
            + line(f"M{weight - 12} 50V440M{weight + 12} 50V440", dark(BRASS, 0.4), 3)
            + rect(weight - 40, 30, shaft - weight + 180, 22, dark(IRON, 0.3), 4)
            + gear(weight + 6, 40, 34) + gear(shaft, 40, 44, teeth=12) + rect(shaft - 118, 596, 236, 50, TIMBER))


def lock_gates(x):
    """The lock itself, holding back the upper water."""
    leaf = (rect(0, -150, 110, 150, dark(WOOD, 0.5)) + line("M8-140 102-10M8-10 102-140M0-146h170", TIMBER, 9)
            + rect(138, -153, 40, 14, PAPER, 3))
    falls = "".join(rect(a, -120 + a % 30, 5, 120 - a % 30, PAPER, 2, opacity=0.35) for a in (-14, -3, 9))
    stone = dark(IRON, 0.5)
    wall = rect(110, -130, 150, 130, stone) + bricks(110, -130, 150, 130, dark(stone)) + rect(110, -176, 36, 176, stone, 4)
    foam = "".join(ellipse(a, 0, 30, 5, PAPER, opacity=0.2) for a in (-36, 0, 40))
    return reflection(x, 668, 70, 90, PAPER) + place(x, 660, mirrored(wall, leaf), falls, foam)


def stack(x, foot, top):
    size = (foot - top) / 2
    return (crate(x - size / 2, foot, size, dark(WOOD)) + crate(x + size / 2, foot, size, dark(WOOD))
            + crate(x, foot - size, size, dark(WOOD, 0.15)) + rect(x - 48, top - 2, 96, 8, WOOD, 3))


def gate_posts(x):
    return (line(f"M{x - 62} {ground}v-250M{x + 62} {ground + 50}v-290", dark(IRON, 0.45), 18, "butt")
            + line(f"M{x - 74} {ground - 254}l148 12", dark(IRON, 0.3), 20))


def signal(lit):
    lens = glow(0, 0, 120, GREEN, 0.7) + circle(0, 0, 19, GREEN) if lit else circle(0, 0, 19, dark(TEAL, 0.5))
    return rect(-28, -30, 56, 60, INK, 14) + lens


def turntable(direction):
    """The deck with its rails along one of the cart's directions. A lamp marks the way ahead."""
    flattening, turn = 0.3, 180 + (direction - 1) * 22.5
    track = (rect(-52, -126, 104, 252, TIMBER) + line("M0-120V126", pale(TIMBER, 0.13), 66, "butt", stroke_dasharray="16 20")
             + line("M-40-126V126M40-126V126", BRASS, 12, "butt"))
    deck_top = (circle(0, 0, 134, IRON) + circle(0, 0, 122, mix(TIMBER, WOOD, 0.6))
                + clipped(circle(0, 0, 124, INK), place(0, 0, track, turn=turn)) + ring(0, 0, 129, BRASS, 7))
    x, y = polar(0, 0, 129, turn + 32)
    return (ellipse(0, 14, 136, 136 * flattening, dark(IRON, 0.55)) + group(deck_top, transform=f"scale(1 {flattening})")
            + circle(x, y * flattening - 3, 6, LAMP))


scene.add(outdoors(scene, 540, MIST, moon_at=(300, 150)), clock_tower(1290, 290, 270),
          mist(scene, 520, 160, PAPER, 0.25))
scene.layer(lock_gates(215), lift_frame(), house(1160, ground, 190, 190, PINE, "flat", entrance=False),
            line([scene.at(-1.15, 0.62), scene.at(-1.15, -0.8)], INK, 9), trestle(high_line, ground, dark(TIMBER)),
            railing([(x, y - 20) for x, y in high_line], 48))
scene.layer(stack(scene.x(-2.15), basin, scene.y(-0.38)), stack(scene.x(-0.45), ground + 8, scene.y(0.07)),
            boardwalk(540, 700, ground + 8, 760), bollard(60, basin),
            trestle(low_line, 960), trestle(slipway, 1100), gate_posts(scene.x(2.85)))
scene.add(reflection(1160, 970, 100, 110))
scene.layer(reeds(70, 1090, 190), reeds(930, 1095, 130), reeds(1380, 1090, 180))
scene.vignette(0.3).save("backdrop")

for direction in range(1, 17):
    sprite(f"turntable_{direction}", 280, 120, turntable(direction))
for state in ("lit", "dark"):
    sprite(f"signal_{state}", 240, 240, signal(state == "lit"))
sprite("platform", 240, 440, line("M-104 0v-180L0-212l104 32V0", BRASS, 5), circle(0, -210, 8, BRASS),
       rect(-112, -12, 224, 30, IRON, 4), rect(-112, -12, 224, 7, BRASS, 3),
       line("M-100 10H104", LAMP, 8, "butt", stroke_dasharray="16 16"))
sprite("weight", 70, 130, ring(0, -50, 9, BRASS, 5),
       *(rect(-28, y, 56, 22, dark(IRON, shade), 5) for y, shade in ((-42, 0), (-19, 0.15), (4, 0), (27, 0.15))))
sprite("boom", 440, 40, line("M0 0h212", PAPER, 12), line("M26 0h180", RED, 12, "butt", stroke_dasharray="26 26"),
       circle(0, 0, 13, BRASS), circle(0, 0, 5, INK))
sprite("winch", 110, 116, path("M-42 0l26-68h32L42 0z", dark(IRON, 0.3)), gear(0, -68, 40), rect(-8, -76, 16, 16, INK, 2),
       pivot=FOOT)
sprite("crank", 120, 120, line("M0 0l30-32", RED, 11), line("M30-32h18", PAPER, 12), circle(0, 0, 9, RED))
sprite("crate", 84, 80, crate(0, 0, 74, pale(WOOD, 0.15)), envelope(0, -37, 40, -8), pivot=FOOT)
sprite("gate", 140, 300, line("".join(f"M{x} {-40 + (x + 50) * 0.36}V{-280 + x * 0.08}" for x in range(-48, 50, 24))
                              + "M-56-90 56-56M-56-220 56-204", INK, 8),
       circle(0, -140, 26, RED), rect(-17, -145, 34, 10, PAPER, 2), pivot=FOOT)
sprite("fog", 760, 460, *(ellipse(x, y, across, across / math.pi, radial((PAPER, 0.34), (PAPER, 0)))
                          for x, y, across in ((0, 80, 370), (110, -20, 260), (-40, 130, 280), (150, -110, 210))))
