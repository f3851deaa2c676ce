"""The foot of the clock tower, high above the town: the door, the dial that works it, and the bell."""

from kit import *

scene = Picture()
track = scene.course((-3.3, -1.1), (3.3, -1.1))
ground = scene.y(-0.6)
STONE = "#4b4076"


def tower(x):
    buttress = path("M-250 0v-300l44-70V0z", dark(STONE, 0.22))
    slit = arch(-176, -520, 22, 70, LAMP, opacity=0.85)
    return place(x, ground, mirrored(place(-36, 0, buttress)), rect(-244, -700, 488, 700, fade(dark(STONE), STONE)),
                 bricks(-244, -700, 488, 700, STONE), rect(206, -700, 38, 700, INK, opacity=0.18),
                 rect(-262, -660, 524, 22, dark(STONE, 0.4)), rect(-254, -26, 508, 26, dark(STONE, 0.4)),
                 mirrored(place(-28, -10, slit)), arch(0, 0, 252, 246, dark(STONE, 0.45)), arch(0, 0, 228, 234, BRASS),
                 arch(0, 0, 216, 228, fade(LAMP, PEACH)), stairs(), mirrored(lantern(-186, -300, 0.9)))


def stairs():
    return "".join(rect(-108 + step * 30, -22 - step * 22, 216 - step * 30, 22, mix(PEACH, ROSE, 0.3 + step % 2 * 0.2))
                   for step in range(6))


def dial(x, y):
    return (glow(x, y, 330, LAMP, 0.4) + clock_face(x, y, 168, mix(IRON, VIOLET), ())
            + ring(x, y, 76, INK, 48) + rect(x - 74, y + 172, 148, 44, BRASS, 8)
            + rect(x - 69, y + 176, 138, 36, INK, 5))


def terrace():
    flags = "".join(f"M{720 + x} {ground}L{720 + x * 1.25} 850" for x in range(-720, 800, 90))
    vaults = "".join(arch(x, 1090, 150, 180, fade(INK, NIGHT)) for x in spread(90, 1350, 7))
    return (rect(0, ground, 1440, 175, fade(pale(STONE, 0.1), dark(STONE, 0.25))) + line(flags, INK, 2, opacity=0.25)
            + polygon([(612, ground), (828, ground), (920, 850), (520, 850)], fade((LAMP, 0.22), (LAMP, 0)))
            + rect(0, 850, 1440, 230, dark(STONE, 0.45)) + bricks(0, 870, 1440, 210, dark(STONE, 0.45)) + vaults
            + rect(0, 846, 1440, 20, dark(STONE, 0.15)))


def leaf():
    """The door's left half, around its hinge."""
    shape = path("M0 0v-120A108 108 0 0 1 108-228V0z", WOOD)
    return shape + clipped(shape, line("M27 0v-228M54 0v-228M81 0v-228M107 0v-228", dark(WOOD), 3),
                           line("M0-40h80M0-130h80", INK, 10), gear(108, -88, 30, BRASS, 8))


scene.add(outdoors(scene, 600, DUSK, moon_at=(230, 170)), birds(330, 330))
scene.layer(house(1370, ground, 260, 330, BRICK, "mansard", entrance=False),
            arch(1345, ground, 124, 168, dark(BRICK, 0.45)), arch(1345, ground, 104, 158, fade(LAMP, ROSE)),
            signboard(1265, 490, "rest", 32, ROSE),
            railing([(0, ground), (440, ground)]), railing([(1000, ground), (1240, ground)]),
            line("M964 130h170M964 210l76-80", INK, 13), tower(720))
# Small enough, and low enough, to stay clear of the stage's name above it and of the door below.
scene.add(place(720, 254, dial(0, 0), scale=0.78), terrace(), rails(track))
scene.layer(lamp_post(360, ground + 8, 270), plant(1090, ground + 12, 80), roof(130, 1090, 380, "mansard"),
            roof(1290, 1100, 420), cat(1150, 1032, 1.1))
scene.vignette(0.35).save("foot")

sprite("lit_arcs", 210, 210, ring(0, 0, 76, LAMP, 40), ring(0, 0, 76, PAPER, 12, opacity=0.7))
sprite("hand", 50, 290, path("M-8 30-4-112 0-136 4-112 8 30z", RED, stroke=INK, stroke_width=3), circle(0, 0, 17, INK),
       circle(0, 0, 8, BRASS))
sprite("leaf", 110, 230, leaf(), pivot=(0, 0))
sprite("plaque", 100, 112, lifted(plate(84, 96, BRASS, 8), height=2), outline(84, 96, dark(BRASS, 0.4), 2, 5, 6),
       place(0, -14, glyph("clock", INK, 5), scale=0.7), line("M-24 22h48M-24 32h32", INK, 3))
for name, turn in (("bell", 0), ("bell_left", 24), ("bell_right", -24)):
    sprite(name, 230, 150, place(0, 6, line("M0 0v20", INK, 9), place(0, 0, circle(0, 116, 12, INK), turn=-turn / 2),
                                 path("M-54 106q20-18 22-52Q-28 18 0 18T32 54q2 34 22 52z", BRASS),
                                 line("M-54 106H54", dark(BRASS), 9), line("M-18 70q0-30 12-38", LAMP, 5), turn=turn),
           pivot=TOP)
