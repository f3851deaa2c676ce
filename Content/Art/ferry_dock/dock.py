"""The ferry dock under its green lantern, and the paddle ship, which is drawn around the middle of its deck."""

from kit import *

scene = Picture()
ground, end = scene.y(-0.5), scene.x(0.45)
GREEN = mix(MOSS, "#8ff0b0", 0.7)


def ticket_office(x):
    return (house(x, ground, 300, 290, PINE, "gable", lit=None, entrance=False) + window(x + 20, ground - 90, 110, 110)
            + awning(x + 20, ground - 226, 190, TEAL, 40) + signboard(x, ground - 336, "ship", 36)
            + lifebuoy(x + 116, ground - 110))


def cabin():
    return (line("M-226-14v-62M-226-70H20", PAPER, 5) + rect(150, -290, 52, 150, RED) + rect(150, -270, 52, 16, PAPER)
            + rect(144, -302, 64, 16, INK, 4) + line("M-226-70v-130", INK, 5)
            + bunting((-226, -196), (150, -270), 34, 9)
            + rect(20, -160, 200, 170, PAPER, 8) + rect(6, -176, 228, 22, TEAL, 8) + rect(74, -200, 16, 26, BRASS)
            + "".join(glow(x, -112, 50) + circle(x, -112, 20, BRASS) + circle(x, -112, 15, LAMP)
                      for x in (58, 120, 182))
            + rails([(-236, 0), (20, 0)]))


def hull():
    return (ellipse(0, 132, 270, 12, INK, opacity=0.35)
            + path("M-240 6H150q70-2 116-30Q250 90 190 130H-200Q-236 90-240 6z", TEAL)
            + path("M-228 84H232q-18 32-42 46H-200q-18-20-28-46z", dark(TEAL, 0.45))
            + line("M-240 8H150q70-2 116-30", PAPER, 10)
            + rivets(-200, 0, 46, 50) + lifebuoy(-120, 46, 24))


def paddle():
    blades = "".join(place(0, 0, line("M0 0v-70", BRASS, 6), rect(-8, -92, 16, 32, PAPER, 3), turn=a)
                     for a in range(0, 360, 45))
    return blades + ring(0, 0, 62, RED, 12) + circle(0, 0, 17, RED) + circle(0, 0, 6, BRASS)


scene.add(outdoors(scene, 560, MIST, moon_at=(1130, 170), town=False), birds(820, 250),
          skyline(scene, 566, MIST, 0.85, 0.4, span=(980, 1440)), mist(scene, 560, 120, PAPER, 0.25))
scene.add(rect(0, ground - 8, end, 100, fade(dark(WOOD, 0.5), dark(WOOD, 0.3))))
scene.layer(railing([(380, ground), (end, ground)]), ticket_office(210), lamp_post(740, ground, 380, GREEN),
            bollard(end - 30, ground + 50), crate(640, ground + 6, 62))
scene.layer(trestle(scene.course((-3.3, -0.95), (0.45, -0.95)), 940))
scene.add(reflection(740, 945, 130, 120, GREEN), reflection(230, 945, 110, 120))
scene.layer(reeds(60, 1090, 190), reeds(560, 1095, 120), reeds(1400, 1095, 150))
scene.vignette(0.3).save("backdrop")

sprite("cabin", 560, 640, cabin())
sprite("hull", 560, 300, hull())
sprite("paddle", 190, 190, paddle())
sprite("key", 150, 110, line("M0 0v-44", BRASS, 14), mirrored(ring(32, -66, 25, BRASS, 15)), pivot=FOOT)
sprite("gangway", 300, 200, railing([(0, -14), (124, -59)], 50, PAPER), deck([(-4, 0), (124, -45)]))
sprite("barrier", 130, 150, rect(-7, -120, 14, 120, INK), place(0, -104, circle(0, 0, 36, PAPER), circle(0, 0, 30, RED),
                                                                   rect(-20, -6, 40, 12, PAPER, 2)), pivot=FOOT)
