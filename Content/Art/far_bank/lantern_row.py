"""Lantern Row: the only dry land in the valley, and No. 9 under its willow.

The line runs at y = -1.0, and the door of No. 9 stands at (1.75, -0.8).
"""

from kit import *

scene = Picture()
ground = scene.y(-0.8)
door_x = scene.x(1.75)
LEAF = mix(PINE, MOSS, 0.45)


def bank():
    turf = mix(PINE, PLUM, 0.25)
    rng, flowers = chance(ground), ""
    for x in range(20, 1440, 26):
        y = rng.uniform(830, 1070)
        flowers += place(x, y, line("M0 0q-3-14 2-26M0 0q-5-9-11-12M0 0q6-8 12-10", LEAF, 2.5),
                         star(2, -28, 8, rng.choice((PAPER, PEACH, ROSE)), 6, 0.6), circle(2, -28, 2.5, LAMP),
                         scale=(y - 560) / 380)
    return (path(f"M0 {ground - 18}Q400 {ground - 44} 800 {ground - 40}T1440 {ground - 70}V1080H0z",
                 fade(pale(turf, 0.12), turf, dark(turf, 0.55))) + flowers)


def number_nine():
    """A toymaker's cottage, with a winding key for a weather vane."""
    wall = mix(PAPER, ROSE, 0.4)
    return (house(door_x, ground, 400, 290, wall, lit=None, entrance=False)
            + "".join(window(door_x + side * 135, ground - 100, 64, 92)
                      + rect(door_x + side * 135 - 44, ground - 100, 88, 10, TIMBER, 3) for side in (-1, 1))
            + item("frog_small", door_x + 135, ground - 120, scale=0.34)
            + door(door_x, ground, 104, 180, TEAL) + circle(door_x, ground - 222, 27, BRASS)
            + circle(door_x, ground - 222, 22, NIGHT) + plant(door_x + 175, ground, 80))


def willow(x):
    rng, top = chance(x), 70
    trunk = path(f"M{x - 34} {ground}q26-260-40-560h44q70 280 66 560z", dark(WOOD, 0.5))
    crown = "".join(ellipse(x + across, top + down, 190, 78, dark(LEAF, shade))
                    for across, down, shade in ((-330, 50, 0.4), (-40, 60, 0.35), (-190, 10, 0.2), (40, -10, 0.15)))
    strands = ""
    for start in range(int(x - 510), int(x + 90), 15):
        length = rng.uniform(110, 220) + max(0, start - x + 90) * 1.9 + max(0, x - 420 - start) * 1.5
        course = f"M{start} {top + 30}q-20 {length * 0.4:.0f}-14 {length:.0f}"
        shade = dark(LEAF, rng.uniform(0, 0.35))
        strands += line(course, shade, 2) + line(course, shade, 9, stroke_dasharray="9 15")
    return trunk, crown + strands


trunk, leaves = willow(1390)
scene.add(outdoors(scene, 560, DAWN, town=False), glow(520, 560, 380, PAPER, 0.5), birds(560, 250),
          skyline(scene, 585, DAWN, 0.55, 0.5, span=(-20, 640)), clock_tower(250, 592, 230, DAWN.distant(0.4)),
          *(reflection(x, 600, 80, 26) for x in (90, 250, 380, 540)))
scene.layer(bank(), railing([(110, ground - 22), (700, ground - 36)], 44, dark(WOOD, 0.3)), trunk,
            place(790, ground - 26, house(0, 0, 230, 290, BRICK, "mansard", lit=1), scale=0.76))
scene.layer(number_nine(), lamp_post(40, ground, 380),
            lantern_string((88, ground - 370), (door_x - 200, ground - 285), 60, 7, (LAMP, PEACH, ROSE)))
scene.layer(leaves, rails(scene.course((-3.3, -1.0), (1.35, -1.0))), buffer_stop(scene.x(1.3), scene.y(-1.0)))
scene.add(fireflies(200, 860, 1100, 160, 9), reeds(50, 1090, 170), reeds(1400, 1090, 150))
scene.vignette(0.3).save("backdrop")

sprite("bench", 220, 120, line("M-78 0v-96M78 0v-96", INK, 9),
       *(rect(-100, y, 200, 16, shade, 4) for y, shade in ((-102, WOOD), (-80, WOOD), (-50, pale(WOOD, 0.15)))),
       pivot=FOOT)
sprite("nameplate", 100, 130, line("M0 0v-80", dark(WOOD), 9), rect(-42, -118, 84, 50, BRASS, 6),
       rect(-35, -111, 70, 36, PAPER, 3), pivot=FOOT)
sprite("doorway", 300, 300, door(0, 0, 104, 180, lit=True), pivot=FOOT)
