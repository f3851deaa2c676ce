"""Tolvane from across the water, in the rain. The intro draws slowly nearer to its middle."""

from kit import *

scene = Picture(1920, 1080)
# The causeway is drawn at twice its size and then halved, like the cart on it.
causeway = [(-20, 1810), (840, 1760), (1520, 1600), (1990, 1560)]

scene.add(outdoors(scene, 640, DUSK, moon_at=(1380, 190), town=False),
          skyline(scene, 650, DUSK, 0.85, 0.6, span=(300, 1620)), skyline(scene, 690, DUSK, 0.62, 1, span=(460, 1460)),
          clock_tower(960, 720, 540), mist(scene, 700, 120))
scene.add(*(reflection(x, 790, 260, 60) for x in (700, 960, 1210)))
scene.layer(skyline(scene, 780, DUSK, 0.25, 1.45, span=(560, 860)),
            skyline(scene, 780, DUSK, 0.25, 1.45, span=(1030, 1340)))
scene.layer(place(0, 0, house(1920, 1545, 260, 270, BRICK, lit=None, entrance=False),
                  door(1920, 1545, 150, 190, lit=True),
                  boardwalk(1760, 2080, 1545, 1720), trestle(causeway[2:], 1760), trestle(causeway[:3], 1930),
                  scale=0.5),
            beam(392, 848, 260, 100, -95), place(340, 884, cart(-10, idle=1), scale=0.5),
            boat(1500, 900, 130, flip=True))
scene.add(reeds(90, 1090, 260), reeds(1700, 1095, 220), reeds(1860, 1090, 320), rain(scene, 260))
scene.vignette(0.55).save("town")
