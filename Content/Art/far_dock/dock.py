"""The far dock: a row of mailboxes, and the whole town's lamps across the water."""

from kit import *

scene = Picture()
ground, start = scene.y(-0.5), scene.x(-0.45)


def mailbox(x, height, colour, has_post):
    flag = line("M30-22v-46", INK, 4) + rect(30, -70, 20, 14, RED) if has_post else ""
    return rect(x - 6, ground - height, 12, height, TIMBER) + place(x, ground - height, flag,
                                                                    arch(0, 0, 58, 60, colour),
                                                                  rect(-17, -34, 34, 6, INK, 3),
                                                                    circle(0, -14, 4, LAMP))


town_lamps = "".join(glow(x, 520 + i * 7 % 26, 34) + circle(x, 520 + i * 7 % 26, 3, LAMP) + reflection(x, 562, 70, 22)
                     for i, x in enumerate(spread(40, 1000, 19)))

scene.add(outdoors(scene, 550, MIDNIGHT, moon_at=(330, 170), town=False), glow(520, 540, 520, PEACH, 0.4),
          clock_tower(490, 552, 250), skyline(scene, 556, MIDNIGHT, 0.45, 0.55, 0.05, (0, 1020)), town_lamps)
scene.add(rect(start, ground - 8, 1440, 100, fade(dark(WOOD, 0.55), dark(WOOD, 0.35))))
scene.layer(tree(1380, ground, 480), lamp_post(800, ground, 300),
            *(mailbox(x, 120 + i * 23 % 40, DYES[(i + 1) % len(DYES)], i % 3 == 1)
              for i, x in enumerate(spread(1070, 1390, 5))))
scene.layer(trestle(scene.course((-0.45, -0.95), (3.3, -0.95)), 940))
scene.add(reflection(800, 945, 130, 120), fireflies(1040, 260, 380, 200))
scene.layer(reeds(40, 1090, 150), reeds(1130, 1095, 140), reeds(1380, 1090, 210))
scene.vignette(0.3).save("backdrop")
