"""The quay: the depot's door, the ramp up to the lamplighter's loft, the gas pump and the way down to the reeds.

The stops lie on the main line at x = -3.1, 0.3 and 3.0. The pump stands under the canopy, at (1.2, -0.6).
"""

from kit import *

scene = Picture(2160, 1080)
main_line = scene.course((-4.9, -0.7), (4.9, -0.7))
loft_ramp = scene.course((-3.1, -0.7), (-1.5, 0.3), (-0.9, 0.3))
pier_ramp = scene.course((3.0, -0.7), (4.0, -1.5), (4.9, -1.7))
ground = scene.y(-0.6)


def depot(x):
    return (house(x, ground, 330, 400, BRICK, "mansard", entrance=False) + door(x, ground, 150, 190, lit=True)
            + signboard(x + 118, ground - 160, "letter", 32, RED))


def loft(x, floor):
    """A thin house on long legs, with one round window."""
    attic = glow(0, 0, 130) + circle(0, 0, 32, LAMP) + ring(0, 0, 32, INK, 6) + line("M-32 0h64M0-32v64", INK, 3)
    return (stilts(x - 90, x + 90, floor, ground, TIMBER, 180, 14) + rect(x - 118, floor, 236, 16, TIMBER, 3)
            + house(x, floor, 210, 290, dark(BLUE, 0.45), lit=None, entrance=False)
            + door(x, floor, 120, 165, lit=True) + place(x, floor - 226, attic))


def canopy(x):
    return (line(f"M{x - 135} {ground}v-250M{x + 135} {ground}v-250", INK, 9) + beam(x, ground - 250, 260, 330)
            + awning(x, ground - 290, 330, TEAL) + signboard(x, ground - 322, "gas", 36, RED))


def pump():
    return (line("M36-104q44 6 34 56-6 36-22-10", INK, 7) + rect(40, -82, 14, 28, BRASS, 4) + arch(0, 0, 78, 160, RED)
            + rect(22, -120, 17, 120, dark(RED, 0.18)) + rect(-46, -14, 92, 14, INK, 3) + rect(-39, -86, 78, 6, BRASS)
            + meter(0, -120, 25) + place(0, -48, glyph("gas", PAPER, 6), scale=0.7) + glow(0, -180, 70)
            + circle(0, -180, 20, LAMP) + rect(-12, -165, 24, 8, BRASS, 2))


# Far to near, one sheet of paper each.
scene.add(outdoors(scene, 545, DUSK, moon_at=(1230, 120)), birds(1420, 230), clock_tower(1700, 560, 440))
scene.layer(lantern_string((330, 300), (760, 250), 60, 4), lantern_string((950, 200), (1930, 375), 25, 6),
            depot(170), loft(scene.x(-0.95), scene.y(0.3) - 10), house(2040, ground, 250, 380, PINE),
            canopy(scene.x(1.2)), railing([(1510, ground), (1910, ground)]), lifebuoy(1600, ground - 34, 22),
            trestle(loft_ramp, ground, dark(TIMBER)))
scene.layer(barrel(1010, ground, 70), crate(930, ground, 64), sack(862, ground, 58), cat(930, ground - 64, 0.8),
            trestle(main_line, 930), trestle(pier_ramp, 1090))
scene.add(reflection(170, 940, 130, 120), reflection(1350, 940, 130, 150))
scene.layer(boat(760, 1010), reeds(60, 1090, 190), reeds(1560, 1090, 150), reeds(2110, 1095, 130))
scene.vignette(0.3).save("backdrop")

sprite("pump", 180, 260, pump(), pivot=FOOT)
