"""The lamplighter's loft: a round window, a hundred unlit lamps and one lit. The stops lie at x = -1.9 and -0.3."""

from kit import *

scene = Picture()
track = scene.course((-3.3, -0.7), (0.55, -0.7))
ground = scene.y(-0.45)
dice = chance("loft")


def unlit(x, y, size, colour):
    """A lamp that hangs from (x, y)."""
    return place(x, y, path("M-15 12h30l-5 36h-20z", mix(colour, BLUE, 0.35)), path("M-20 13 0-2l20 15z", colour),
                 line("M-15 12l5 36h20l5-36M0 12v36", colour, 3), scale=size)


def hanging(count, lowest, size, colour):
    spots = [(x + dice.uniform(-14, 14), dice.uniform(60, lowest)) for x in spread(30, 1410, count)]
    return "".join(line(f"M{x:.0f} 0V{y:.0f}", colour, 2) + unlit(x, y, size, colour)
                   for x, y in spots if abs(x - 720) > 230 or y < 100)


def round_window(x, y, radius):
    return (clipped(circle(x, y, radius, INK), outdoors(scene, y + 110, DUSK, moon_at=(x + 70, y - 90)))
            + line(f"M{x - radius} {y}h{radius * 2}M{x} {y - radius}v{radius * 2}", TIMBER, 9)
            + ring(x, y, radius, TIMBER, 26) + ring(x, y, radius - 14, BRASS, 4))


def rafter(edge, ridge):
    return polygon([(edge, 0), (ridge, 0), (edge, 430)], INK) + line([(ridge, -10), (edge, 430)], TIMBER, 36, "butt")


scene.add(wall(scene, ground, mix(NIGHT, PLUM, 0.55), "planks"), floor(scene, ground, dark(WOOD, 0.15)),
          glow(720, 370, 460, ROSE, 0.35), hanging(46, 470, 0.7, dark(PLUM, 0.3)))
scene.layer(round_window(720, 370, 195), rafter(0, 430), rafter(1440, 1010), arch(50, ground, 200, 250, INK))
scene.layer(hanging(26, 400, 1.15, INK), bed(1290, ground + 24, ROSE), crate(330, ground + 8, 84),
            *(unlit(x, ground - 40, 1, INK) for x in (215, 255, 410, 452, 520)), unlit(330, ground - 124, 1, INK))
scene.add(ellipse(720, 900, 330, 70, PEACH, opacity=0.1), rug(1080, 722, 420, dark(TEAL, 0.25)))
scene.layer(rails(track), buffer_stop(scene.x(0.5), scene.y(-0.7)), line("M1080 0v330", INK, 3))
scene.add(glow(1080, 380, 400, LAMP, 0.4), lantern(1080, 350, 1.5))
scene.layer(*(unlit(x, y, 2.4, INK) for x, y in ((70, 930), (170, 965), (1290, 960), (1385, 915))))
scene.vignette().save("backdrop")

sprite("note", 110, 130, lifted(place(0, 0, plate(74, 92, PAPER, 3), line("M-22-16h44M-22 0h44M-22 16h26", PLUM, 3),
                                      circle(0, -36, 6, RED), turn=6)))
