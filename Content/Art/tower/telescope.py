"""The telescope's lens, and the neighbour's room that it is pointed at."""

from kit import *

scene = Picture()
HIS_TIMES = ((20, 100), (140, 220), (260, 340))  # As in the stage tower_peep.


def his_room(x, y):
    opening = plate(560, 400, INK, 10)
    inside = (plate(560, 400, fade(mix(LAMP, PEACH, 0.4), mix(PEACH, ROSE, 0.5)))
              + "".join(rect(a, -200, 22, 400, PAPER, opacity=0.12) for a in range(-280, 280, 56))
              + rect(-280, 160, 560, 40, dark(WOOD)) + shelf(150, -90, 170) + glow(0, -160, 240)
              + line("M0-200v30", INK, 4) + path("M-36-140q6-30 36-32 30 2 36 32z", TEAL)
              + rect(96, 10, 150, 164, PINE, 12) + rect(110, 78, 122, 82, dark(PINE), 6, stroke=BRASS, stroke_width=3)
              + curtain(-280, -200, 70, 400) + curtain(280, -200, 50, 400, flip=True))
    return place(x, y, glow(0, 0, 560, LAMP, 0.35), plate(596, 436, TIMBER, 14), clipped(opening, inside),
                 rect(-316, 200, 632, 26, WOOD, 5))


def arc(start, end, radius):
    (x0, y0), (x1, y1) = polar(0, 0, radius, start), polar(0, 0, radius, end)
    return f"M{x0:.1f} {y0:.1f}A{radius} {radius} 0 0 1 {x1:.1f} {y1:.1f}"


def his_clock(radius):
    return place(0, 0, clock_face(0, 0, 168, mix(IRON, VIOLET), ()), ring(0, 0, 76, INK, 48),
                 line("".join(arc(*time, 76) for time in HIS_TIMES), LAMP, 40, "butt"), scale=radius / 168)


def rim():
    knurls = "".join(line([polar(0, 0, 428, angle), polar(0, 0, 452, angle)], dark(BRASS, 0.4), 4)
                     for angle in range(0, 360, 3) if 8 < angle % 90 < 82)
    pointers = "".join(place(0, 0, path("M-22-426 0-456 22-426z", INK), turn=angle) for angle in range(0, 360, 90))
    return (circle(0, 0, 410, radial((INK, 0), (INK, 0.45), offsets=(0.82, 1))) + ring(0, 0, 436, BRASS, 60)
            + ring(0, 0, 410, dark(BRASS, 0.5), 12) + ring(0, 0, 464, LAMP, 3) + knurls + pointers
            + line(arc(295, 335, 370), WHITE, 12, opacity=0.16))


scene.add(outdoors(scene, 760, MIDNIGHT, moon_at=(250, 200)))
scene.layer(house(170, 1130, 300, 480, dark(PINE, 0.2), "dome", lit=0.15, entrance=False), cat(300, 648, 1.2),
            lantern_string((320, 720), (560, 640), 40, 2))
scene.layer(house(900, 1100, 760, 880, dark(BRICK, 0.35), "mansard", lit=None, entrance=False), his_room(900, 520),
            *(window(x, 980, 90, 140, lit=False) for x in (660, 900, 1140)), plant(1170, 722, 70),
            roof(420, 1120, 520), figure("yome", 440, 905, scale=0.7))
scene.vignette(0.3).save("across")

sprite("neighbour", 220, 300,
       person(0, 0, "bent", BLUE, PAPER, holds="lantern", scale=1.45, hair="bald", hair_colour=PAPER,
                                     face=["moustache"]), pivot=FOOT)
sprite("his_clock", 110, 110, his_clock(52))
sprite("his_clock_near", 380, 380, lifted(circle(0, 0, 176, INK), his_clock(168)))
sprite("his_dial", 130, 50, plate(126, 46, BRASS, 7), *(rect(x - 9, -15, 18, 30, PAPER, 3) for x in spread(-46, 46, 5)))
sprite("his_dial_near", 690, 240, lifted(plate(660, 200, PINE, 24), outline(660, 200, BRASS, 4, 16, 10)))
sprite("rim", 940, 940, rim())
# The tube's darkness has no detail, so it is drawn at a quarter of its size.
sprite("tube", 540, 360,
       path("M-270-180h540v360h-540zM-109 0a109 109 0 0 0 218 0a109 109 0 0 0-218 0z", INK, fill_rule="evenodd",
            opacity=0.86))
