"""The Sunken Toy Factory: a hall under the canal, lit through the water, where a giant key still turns the works.

The line comes down the chute to the stops at (-1.7, -1.0) and (0.9, -1.0). The carousel stands at (2.45, -0.85).
"""

from math import cos, radians, sin

from kit import *

scene = Picture()
track = scene.course((-3.4, 0.1), (-2.3, -1.0), (1.65, -1.0))
ground = scene.y(-0.85)
WATER = pale(TEAL, 0.35)


def porthole(x, y, radius):
    """The canal, seen from below."""
    rng = chance(x)
    outside = (circle(0, 0, radius, fade(WATER, dark(TEAL, 0.35))) + reeds(-30, radius + 10, radius * 1.1, PINE)
               + place(radius * 0.3, -radius * 0.2, frog(), scale=radius / 260, turn=25, opacity=0.55)
               + "".join(ring(rng.uniform(-radius, radius), rng.uniform(-radius, 0), 5, PAPER, 2) for _ in range(6)))
    rivets = "".join(circle(*polar(0, 0, radius + 7, turn), 3.5, dark(BRASS, 0.5)) for turn in range(0, 360, 30))
    return place(x, y, glow(0, 0, radius * 2.4, TEAL), clipped(circle(0, 0, radius, WHITE), outside),
                 ring(0, 0, radius + 7, BRASS, 16), rivets)


def works(x):
    """The housing of the great spring, with its key."""
    return (glow(x, 260, 330, LAMP, 0.3) + winding_key(x, 470, 7) + gear(x - 150, 520, 84, dark(BRASS, 0.35))
            + gear(x + 160, 540, 66, dark(BRASS, 0.25), turn=14) + arch(x, ground, 300, 300, dark(IRON, 0.35))
            + arch(x, ground, 250, 272, dark(IRON, 0.6)) + rect(x - 44, 424, 88, 22, BRASS, 5))


def toys(x, y):
    row = "".join(item(key, x + offset, y - 28, scale=0.42)
                  for key, offset in zip(("frog_small", "crab_small", "frog_middle"), (-80, 0, 80)))
    return row + rect(x - 130, y, 260, 12, WOOD, 3)


def carousel(turn):
    """Three frogs on poles, a third of a turn apart."""
    def rider(angle):
        x, near = sin(radians(angle)) * 84, cos(radians(angle))
        return (line(f"M{x} -190V-30", BRASS, 5)
                + place(x, -92 + sin(radians(angle * 3)) * 12, frog(dark(MOSS, 0.25 - near * 0.25)), scale=0.5 + near * 0.08))

    angles = sorted((turn + third for third in (0, 120, 240)), key=lambda angle: cos(radians(angle)))
    tent = "".join(polygon([(0, -280), (left, -200), (left + 52, -200)], colour) + circle(left + 26, -200, 26, colour)
                   for left, colour in zip(range(-130, 130, 52), (RED, PAPER, RED, PAPER, RED)))
    return (glow(0, -130, 150) + rider(angles[0]) + rect(-12, -200, 24, 180, PLUM) + "".join(map(rider, angles[1:]))
            + rect(-124, -34, 248, 34, RED, 8) + "".join(circle(x, -17, 6, LAMP) for x in spread(-100, 100, 6))
            + tent + star(0, -292, 16, LAMP))


scene.add(wall(scene, ground - 20, dark(PINE, 0.2), "bricks"), floor(scene, ground - 20, dark(PINE, 0.35)))
scene.layer(pipe([(0, 60), (1440, 60)], 26), porthole(230, 250, 104), porthole(1210, 250, 104), works(700))
scene.add(beam(230, 250, 760, 420, -24, WATER, 0.22), beam(1210, 250, 760, 420, 24, WATER, 0.22))
scene.layer(toys(400, 500), table(1000, ground, 240, 190), deck(track),
            buffer_stop(scene.x(1.6), scene.y(-1.0)))
scene.add(water(scene, 900, MIST._replace(water=(TEAL, PINE, INK))), reflection(700, 905, 150, 160))
scene.layer(crate(150, 1010, 90), gear(1300, 1060, 110, dark(BRASS, 0.55)))
scene.vignette(0.5).save("backdrop")

ripple = "".join(line(f"M-760 {y}" + "q45-26 90 0t90 0" * 9, WATER, 10, opacity=0.07,
                      transform=f"translate({y % 170 - 85} 0)") for y in range(-480, 300, 74))
sprite("ripples", 1560, 1080, ripple)
for frame in range(8):
    sprite(f"carousel_{frame}", 300, 320, carousel(frame * 15), pivot=FOOT)
