"""The title's backdrop, which keeps its middle calm for the name and the menu, and the night post's emblem."""

from kit import *

scene = Picture(1920, 1080)
track = [(-10, 900), (1930, 900)]
ground = 880

scene.add(outdoors(scene, 760, DUSK, moon_at=(1530, 200)), birds(1290, 470), clock_tower(390, 800, 620))
scene.layer(house(130, ground, 260, 520, PINE), house(1830, ground, 250, 480, BRICK, "mansard"),
            house(1630, ground, 190, 300, PLUM), lamp_post(1300, ground, 250),
            postbox(1490, ground, 110), cat(1490, ground - 108, 0.7),
            figure("yome", 1410, ground, scale=0.85, flip=True))
scene.layer(trestle(track, 1090), beam(650, 832, 420, 170, -90), place(540, 900, cart(0, idle=0)))
scene.add(reeds(70, 1090, 170), reeds(1850, 1090, 200), fireflies(1500, 900, 400, 150, 8))
scene.vignette(0.35).save("backdrop")

WING = "".join(line([(70, y), (reach, y - 14)], BRASS, 9) for y, reach in ((-20, 168), (2, 152), (24, 134)))
STAMP = lifted(perforated(160, 192), plate(130, 162, fade(NIGHT, PLUM, ROSE), 4), outline(130, 162, BRASS, 2, 3, 7),
               star(-38, -54, 6, PAPER, 4), star(40, -38, 4, PAPER, 4), lantern(0, -10, 1.55),
               line("M-45 46" + "q7.5-8 15 0t15 0" * 3 + "M-45 59" + "q7.5-8 15 0t15 0" * 3, PAPER, 3.5), height=4)
sprite("emblem", 360, 300, glow(0, 0, 150, LAMP, 0.5), mirrored(WING), STAMP)
sprite("stamp", 188, 220, STAMP)
