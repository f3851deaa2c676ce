"""The cart, stalled in the rain. Its headlamp's light is a sprite of its own, so that it can gutter."""

from kit import *

scene = Picture()
rail = 610

scene.add(outdoors(scene, 500, MIDNIGHT, moon_at=(1270, 290)),
          clock_tower(170, 540, 330, MIDNIGHT.distant(0.4)), mist(scene, 540, 200, BLUE, 0.25))
scene.layer(trestle([(-10, rail), (1450, rail)], 1090), place(640, rail, cart(0), scale=1.9),
            envelope(370, rail - 14, 56, -14), envelope(290, rail - 4, 50, 20))
scene.add(rain(scene, 240), rect(0, 0, 1440, 1080, INK, opacity=0.3))
scene.vignette(0.6).save("backdrop")

sprite("headlamp", 1200, 400, beam(0, 0, 580, 260, -90), glow(0, 0, 170), circle(0, 0, 20, LAMP))
