"""Reed Pier: a low jetty among reeds and fireflies, and the angler's great umbrella.

The line comes down from the quay to the stops at (-1.85, -0.5) and (-0.1, -0.5). The angler stands at (-1.15, 0.1).
"""

from kit import *

scene = Picture()
track = scene.course((-3.4, 0.1), (-2.4, -0.5), (0.6, -0.5))
ground = scene.y(0.1)


def umbrella(x):
    gores = "".join(path(f"M0-96Q{left * 0.8} -84 {left} 0q35-22 70 0Q{(left + 70) * 0.8} -84 0-96z", colour)
                    for left, colour in zip(range(-175, 175, 70), (RED, PAPER, RED, PAPER, RED)))
    return (glow(x, ground - 190, 280, strength=0.5) + line(f"M{x - 96} {ground}L{x - 50} {ground - 420}", INK, 8)
            + place(x - 56, ground - 350, gores, circle(0, -100, 7, BRASS), turn=6)
            + line(f"M{x + 80} {ground - 345}v30", INK, 3) + lantern(x + 80, ground - 290, 0.9))


def reed_bed(y, height, colour, places):
    return "".join(reeds(x, y + index % 3 * 9, height - index % 4 * 18, colour) for index, x in enumerate(places))


def lily(x, y, size, blooms=False):
    pad = path("M0 0 44-7A46 15 0 1 0 45 4z", dark(MOSS, 0.35))
    bloom = path("M-8-2q-20-4-22-22 14 2 18 10 0-16 8-22 8 8 6 22 6-8 18-10-2 18-20 22z", pale(ROSE, 0.4))
    return place(x, y, pad, bloom if blooms else "", scale=size)


scene.add(outdoors(scene, 470, MIST, moon_at=(1130, 170)), birds(860, 200),
          reed_bed(560, 130, MIST.distant(0.55), spread(860, 1440, 10)), mist(scene, 545, 150, PAPER, 0.2))
scene.layer(reed_bed(690, 250, PINE, spread(20, 330, 6)), reed_bed(680, 190, PINE, spread(1290, 1440, 3)),
            boardwalk(320, 640, ground, 660), umbrella(scene.x(-1.15)), barrel(590, ground, 56))
scene.add(reflection(560, 800, 170, 110))
scene.layer(trestle(track, 850), buffer_stop(scene.x(0.55), scene.y(-0.5)))
scene.layer(lily(900, 990, 1.3, True), lily(1010, 1030, 1), lily(480, 960, 1.1), lily(1180, 660, 0.7, True),
            lily(1090, 640, 0.55), reed_bed(1095, 260, INK, (30, 110, 200, 1310, 1400)))
scene.vignette(0.35).save("backdrop")

sprite("fireflies", 1440, 700, fireflies(-680, -300, 1360, 600, 22))
