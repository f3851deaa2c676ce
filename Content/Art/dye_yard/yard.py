"""The dye works' yard: the press hall's door, the boiler under the drying cloth, and the drawbridge."""

from kit import *

scene = Picture()
main_line = scene.course((-3.3, -0.95), (2.0, -0.95))
far_side = scene.course((3.0, -0.95), (3.4, -0.95))
siding = scene.course((-1.9, -0.95), (-1.9, -0.45))
ground, edge = scene.y(-0.45), scene.x(2.0)


def press_hall(x):
    return (rect(x - 170, 90, 46, 200, dark(BRICK, 0.4)) + rect(x - 176, 84, 58, 14, INK)
            + steam(x - 147, 80, 60, 1.2, ROSE)
            + house(x, ground, 400, 350, BRICK, "saw", lit=None, entrance=False)
            + window(x - 140, ground - 190, 44, 80, light=PEACH) + window(x + 140, ground - 190, 44, 80, light=PEACH)
            + door(x, ground, 170, 220, lit=True) + hazard(x - 100, ground - 268, 200, 22))


def boiler(x):
    return (pipe([(x - 80, ground - 250), (x - 230, ground - 250)], 24, BRASS)
            + pipe([(x + 80, ground - 250), (edge - 60, ground - 250), (edge - 60, ground)], 24, BRASS)
            + rect(x - 20, ground - 390, 40, 90, INK) + arch(x, ground, 220, 330, dark(IRON, 0.25))
            + rect(x + 70, ground - 220, 40, 220, dark(IRON, 0.42)) + rect(x - 114, ground - 208, 228, 14, BRASS, 4)
            + rivets(x - 96, x + 96, ground - 180, 32) + meter(x, ground - 268, 34) + valve(x - 70, ground - 140, 24)
            + firebox(x, ground - 16))


def drying_line(left, right, top):
    sheets = "".join(cloth(x, top, 84, 150 + i * 53 % 90, DYES[i % len(DYES)])
                     for i, x in enumerate(spread(left + 70, right - 70, 6)))
    return line(f"M{left} {ground}V{top - 24}M{right} {ground}V{top - 24}M{left - 20} {top}H{right + 20}", INK,
                12) + sheets


def bridge():
    """Around its hinge, lying to the right."""
    truss = "".join(f"M{x} -16l28-50 28 50" for x in range(2, 220, 56))
    return (line(truss + "M30-66H198", RED, 8) + deck([(0, 0), (226, 0)]) + hazard(170, 22, 56, 22)
            + gear(0, 26, 34))


scene.add(outdoors(scene, 560, FUMES, moon_at=(1300, 130)), glow(830, 200, 480, LAMP, 0.55))
scene.layer(drying_line(500, edge - 20, 70))
scene.add(rect(0, ground - 8, edge, 110, fade(dark(WOOD, 0.5), dark(WOOD, 0.3))),
          *(ellipse(x, ground + y, size, size / 6, dye, opacity=0.55)
            for x, y, size, dye in ((110, 40, 70, BLUE), (620, 52, 54, RED), (960, 46, 64, VIOLET))), rails(siding))
scene.layer(press_hall(scene.x(-1.9)), boiler(scene.x(0)), vat(72, ground + 22), barrel(1060, ground + 14, 76))
scene.layer(trestle(main_line, 980), trestle(far_side, 980))
scene.add(*(reflection(x, 985, 100, 130, dye) for x, dye in ((260, BLUE), (720, PEACH), (1000, RED))))
scene.layer(reeds(50, 1090, 170), reeds(1390, 1095, 150))
scene.vignette(0.3).save("backdrop")

sprite("bridge", 480, 160, bridge())
