"""The colour room: the chemistry machine with its three funnels, and the light table."""

from kit import *

scene = Picture()
ground = scene.y(-0.45)
MACHINE, SPOUT, TABLE = scene.x(-1.15), scene.x(0.3), scene.x(2.2)
REVIVER = pale(VIOLET, 0.2)


def flask(x, y, colour, scale=1, lit=True):
    glass = path("M-9-78H9v28L32-8q4 8-6 8H-26q-10 0-6-8L-9-50z", PAPER, opacity=0.3)
    liquid = glow(0, -24, 80, colour, 0.7) + path("M-17-32H17L29-8q2 5-4 5H-25q-6 0-4-5z", pale(colour, 0.2))
    return place(x, y, glass, liquid if lit else "", rect(-12, -82, 24, 6, PAPER, 3, opacity=0.6), scale=scale)


def flask_shelf(x, y, left, right):
    return rect(x - 85, y, 170, 12, WOOD, 3) + flask(x - 38, y, left, 0.9) + flask(x + 38, y, right, 0.9)


def machine():
    funnels = "".join(pipe([(x, -400), (x, -350), (x / 3, -290)], 16, BRASS)
                      + path(f"M{x - 48} -470h96l-38 72h-20z", BRASS)
                      + ellipse(x, -470, 48, 9, dark(BRASS, 0.5)) for x in (-120, 0, 120))
    reach = SPOUT - MACHINE
    coil = line("M110-250h40" + "c34-70 62 36 22 36s-4-96 22-36" * 3 + f"H{reach}v26", BRASS, 10)
    bubbles = "".join(circle(x, y, r, PAPER, opacity=0.5)
                      for x, y, r in ((-50, -190, 9), (-20, -222, 6), (56, -200, 11), (22, -170, 5)))
    bowl = circle(0, -220, 108, TEAL)
    return place(MACHINE, ground + 10, funnels, coil, rect(reach - 11, -232, 22, 20, dark(BRASS), 4),
                 glow(0, -220, 300, TEAL, 0.6),
                 circle(0, -220, 120, BRASS), circle(0, -220, 108, dark(PINE, 0.3)),
                 clipped(bowl, path("M-120-240q30-20 60 0t60 0 60 0 60 0V-100H-120z", pale(TEAL, 0.2))), bubbles,
                 line("M-82-262a92 92 0 0 1 44-42", PAPER, 8, opacity=0.5),
                 rect(-170, -124, 340, 124, dark(IRON, 0.2), 12),
                 rect(-180, -132, 360, 16, BRASS, 6),
                 *(meter(x, -66, 30, needle) for x, needle in ((-100, -50), (0, 10), (100, 60))))


def chart(x, y):
    """The recipe, for whoever has not asked the dyer."""
    wares = "".join(item(key, a, 0, scale=0.5)
                    for key, a in (("indigo", -180), ("alum", -66), ("rainwater", 48), ("developer", 180)))
    return framed(x, y, 470, 124, wares,
                  line("M-133 0h20m-10-10v20M-19 0h20m-10-10v20M98 0h30m-11-11 11 11-11 11", PAPER, 5))


def light_table():
    return (place(TABLE, ground - 140,
                  polygon([(-110, 0), (110, 0), (170, -260), (-170, -260)], fade((LAMP, 0), (LAMP, 0.4))))
            + table(TABLE, ground + 14, 280, 130) + place(TABLE, ground - 116, path("M-130 0l22-56H108l22 56z", BRASS),
                                                        path("M-114-7l16-42H98l16 42z", pale(LAMP, 0.6)),
                                                          glow(0, -30, 190)))


scene.add(room(scene, ground, PINE, "diamonds"), rails(scene.course((-3.3, -0.95), (2.3, -0.95))),
          rug(720, 950, 700, dark(VIOLET, 0.35)))
scene.layer(chart(1050, 190), flask_shelf(150, 300, BLUE, RED), flask_shelf(150, 470, BRASS, VIOLET),
            flask_shelf(950, 400, ROSE, MOSS))
scene.layer(machine(), table(SPOUT, ground + 14, 130, 100), light_table(), buffer_stop(scene.x(2.3), scene.y(-0.95)))
scene.vignette(0.45).save("backdrop")

sprite("bottle_empty", 100, 120, flask(0, 0, REVIVER, 1.2, lit=False), pivot=FOOT)
sprite("liquid", 100, 60, path("M-20-44H20L35-10q2 6-5 6H-30q-7 0-5-6z", REVIVER), pivot=FOOT)
sprite("stream", 20, 130, line("M0 4V122", REVIVER, 7), pivot=TOP)
sprite("smoke", 300, 460, steam(0, 0, 90, 0.4, INK), steam(-30, 0, 70, -0.6, INK))
sprite("funnel", 240, 90, path("M-116-36H116L40 44H-40z", fade(BRASS, dark(BRASS, 0.3))),
       rect(-120, -44, 240, 14, pale(BRASS), 7))
