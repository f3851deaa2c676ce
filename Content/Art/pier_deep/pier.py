"""Deep Pier: the chimney of the drowned toy factory, and the moon on black water.

The line comes down from the lock to the stops at (-1.85, -0.5) and (-0.1, -0.5).
"""

from kit import *

scene = Picture()
track = scene.course((-3.4, 0.1), (-2.4, -0.5), (0.6, -0.5))
ground = scene.y(-0.4)


def factory(x, waterline):
    """All that still stands out of the water: a leaning chimney and the teeth of a roof."""
    brick = dark(BRICK, 0.3)
    chimney = (path("M-62 20-42-470h84L62 20z", brick) + path("M18 20 14-470h28L62 20z", dark(brick, 0.3))
               + bricks(-40, -450, 80, 440, brick) + rect(-54, -496, 108, 30, dark(brick, 0.4), 4)
               + rect(-48, -380, 96, 12, INK) + rect(-56, -110, 112, 12, INK) + circle(0, -250, 40, INK)
               + ring(0, -250, 40, BRASS, 5) + winding_key(0, -224, 1) + place(0, -520, frog(), scale=0.5))
    teeth = "".join(path(f"M{left} 0v-{high}L{left + 120} -24V0z", dark(brick, 0.45))
                    + glow(left + 30, -30, 70, TEAL) + rect(left + 14, -46, 32, 36, pale(TEAL, 0.45), 3)
                    for left, high in ((-200, 84), (-80, 104), (40, 118)))
    return place(x, waterline, teeth, clipped(rect(-200, -600, 400, 600, WHITE), place(0, 0, chimney, turn=4)))


def bubbles(x, y):
    rng = chance(x, y)
    return "".join(ring(x + rng.uniform(-130, 130), y + rng.uniform(-20, 30), rng.uniform(3, 8), pale(TEAL, 0.5), 2,
                        opacity=0.6) for _ in range(9))


scene.add(outdoors(scene, 480, MIDNIGHT, town=False), skyline(scene, 490, MIDNIGHT, span=(0, 640)), moon(800, 190, 92),
          reflection(800, 490, 560, 190, PAPER), ellipse(1210, 690, 330, 90, radial((TEAL, 0.45), (TEAL, 0))))
scene.layer(factory(1240, 630))
scene.add(reflection(1200, 636, 130, 200, TEAL), bubbles(1200, 690), mist(scene, 620, 90, BLUE, 0.18))
scene.layer(railing([(200, ground), (560, ground)]), lifebuoy(300, ground - 34, 22), lamp_post(570, ground, 300),
            crate(400, ground, 56))
scene.add(reflection(610, 870, 150, 80))
scene.layer(trestle(track, 880), buffer_stop(scene.x(0.55), scene.y(-0.5)))
scene.layer(boat(330, 1010, colour=PLUM), reeds(40, 1095, 170), reeds(1410, 1095, 140))
scene.vignette(0.45).save("backdrop")
