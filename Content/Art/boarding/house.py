"""The boarding house: its hall, its three rooms, and their lodgers from close by."""

from kit import *

ROOMS = (TEAL, ROSE, VIOLET)


def wall_lamp(x, y):
    return place(x, y, glow(0, 0, 210, mix(ROSE, PEACH), 0.6), line("M0 20v34q0 16-18 16", BRASS, 6),
                 circle(0, 18, 11, LAMP),
                 path("M-34 18-18-28h36l16 46z", fade(pale(ROSE, 0.3), PEACH)))


def room_door(x, y, colour):
    return place(x, y, arch(0, 0, 226, 330, TIMBER), arch(0, 0, 194, 314, fade(pale(colour, 0.45), colour)),
                 glow(20, -130, 120, LAMP, 0.6), path("M-97 0v-217q4-50 46-78V-22z", dark(colour, 0.4)),
                 circle(-60, -140, 6, BRASS), circle(0, -372, 36, BRASS), circle(0, -372, 30, PAPER))


def key_rack(x, y):
    keys = "".join(place(a, 2, glyph("key", colour, 6), scale=0.55, turn=45) for a, colour in zip((-38, 0, 38), ROOMS))
    return place(x, y, plate(136, 66, dark(TIMBER), 6, stroke=WOOD, stroke_width=5), keys)


def hall():
    scene = Picture()
    ground = scene.y(-0.6)
    scene.add(room(scene, ground - 10, BRICK, "diamonds"), rug(720, 960, 900, dark(TEAL, 0.3)))
    scene.layer(*(room_door(scene.x(x), ground - 8, colour) for x, colour in zip((-1.85, 0, 1.85), ROOMS)),
                key_rack(512, 350), framed(928, 410, 110, 130, moon(20, -26, 16), boat(0, 44, 90)),
                table(928, ground + 6, 130, 96), plant(928, ground - 90, 84),
                clock_face(720, 160, 46, PAPER, (270, 40)))
    scene.add(*(wall_lamp(x, 210) for x in (110, 512, 928, 1330)), rails(scene.course((-3.3, -1.1), (2.5, -1.1))))
    scene.layer(buffer_stop(1300, scene.y(-1.1)), crate(110, 1075, 150, dark(BLUE)), crate(250, 1080, 100),
                plant(1350, 1085, 230))
    scene.vignette().save("hall")


def bedroom(number, colour, pattern, mood, *belongings):
    scene = Picture()
    scene.add(room(scene, 700, dark(colour, 0.25), pattern), view_window(330, 470, 250, 310, mood),
              rug(680, 900, 860, dark(colour)))
    scene.layer(curtain(170, 130, 110, 400, colour), curtain(490, 130, 110, 400, colour, flip=True),
                place(1150, 790, bed(0, 0, colour), scale=1.8), table(830, 760, 130, 150), *belongings)
    scene.add(place(830, 610, glow(0, -80, 400, LAMP, 0.55), line("M0-4v-60", BRASS, 8), ellipse(0, -4, 28, 7, BRASS),
                    path("M-48-56-26-124h52l22 68z", fade(LAMP, PEACH))))
    scene.vignette().save(f"room{number}")


def leak(x):
    return ellipse(x, 84, 90, 22, dark(BLUE, 0.4), opacity=0.7) + ellipse(x, 792, 84, 15, BLUE, opacity=0.55)


def desk():
    return (rect(-78, -76, 156, 76, dark(WOOD, 0.2)) + rect(-62, -60, 124, 46, dark(WOOD, 0.38), 5)
            + rect(-88, -88, 176, 14, WOOD, 4)
            + path("M-78-88l6-12 26 4 26-4 6 12z", PAPER) + path("M48-88q0-20 15-20t15 20z", BRASS))


hall()
bedroom(1, TEAL, "stripes", DUSK, shelf(1130, 380, 320), framed(820, 290, 130, 160, clock_tower(0, 70, 140)),
        plant(130, 800, 200))
bedroom(2, ROSE, "diamonds", MIST, leak(300),
        framed(1130, 330, 280, 170, moon(80, -36, 24), boat(-10, 56, 190), ground=PINE))
bedroom(3, VIOLET, "planks", MIDNIGHT, shelf(1130, 290, 320, ("books",)), shelf(1130, 430, 320, ("books", "parcel")),
        clock_face(820, 270, 62, PAPER, (200, 70)), crate(170, 810, 150), sack(290, 815, 110))
sprite("desk", 180, 112, desk(), pivot=FOOT)
sprite("cat", 110, 110, cat(0, -2, 1.5, mix(PEACH, WOOD, 0.35)), pivot=FOOT)
sprite("drop", 20, 30, path("M0-14q16 24 0 26-16-2 0-26z", pale(BLUE, 0.55)))
for name in LODGERS:
    sprite(name, 560, 620, ellipse(0, -10, 100, 10, INK, opacity=0.3),
           lifted(figure(name, 0, -8, scale=2.3), height=4), pivot=FOOT)
