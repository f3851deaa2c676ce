"""The postman's map: a sheet with the rails pencilled in, and a small picture for each area once it is found.

Everything is drawn in the units of the sheet as first shown, and saved at twice that size so that it bears zooming.
The map screen and the map-point table place their markers by the same numbers.
"""

from kit import *

WIDTH, HEIGHT, DETAIL = 1312, 864, 2
PENCIL, SEA, LAND = mix(WOOD, PAPER, 0.25), mix(TEAL, PAPER, 0.62), mix(MOSS, PAPER, 0.55)
RAILS = ("M60 490H1060q50 0 50 60v20q0 50-70 50h-80q-60 0-60 70 0 65 60 65h110"  # The main line, to the ferry.
         "M215 490q22-4 22-60v-50q0-50 40-70t34-56q-4-39-60-39H125"  # The loft.
         "M470 490q-38-4-38-70 0-70-56-100-34-20-28-44 6-21 42-21H505"  # The workshop.
         "M630 490q40-4 40-70 0-70 34-100 22-22 18-44-4-21-40-21H560"  # The picture house.
         "M830 490V350q0-30-50-44-42-14-42-52 0-39 42-39H1100"  # The lift, and the rooftops.
         "M385 490q50 4 50 60 0 50-40 70t-30 80q6 55-50 55H180"  # The reed pier.
         "M700 490q-34 4-34 50 0 50 90 70 84 18 84 90 0 55-50 55H665"  # The deep pier.
         "M1170 632l90-22q36-10 36-60v-60q0-40-40-40H1150")  # The far bank.
CROSSINGS = "M1075 755q100 0 100-110M660 755q-40 24-85 10"


def ripples():
    rng = chance("ripples")
    spots = [(x + rng.uniform(-25, 25), y + rng.uniform(-18, 18)) for x in range(50, 1290, 105) for y in (600, 680, 835)]
    return line("".join(f"M{x:.0f} {y:.0f}q7-8 14 0t14 0 14 0" for x, y in spots), PAPER, 2.5, opacity=0.75)


def compass(x, y):
    return place(x, y, ring(0, 0, 50, PENCIL, 2), ring(0, 0, 43, PENCIL, 5, stroke_dasharray="1.5 7"),
                 place(0, 0, star(0, 0, 44, BRASS, 4, 0.25), turn=45), star(0, 0, 68, NIGHT, 4, 0.2),
                 polygon([(0, -68), (10, -10), (-10, -10)], RED), circle(0, 0, 7, PAPER))


def sheet():
    shore = "M0 560q110-26 220 0t220 0 220 0 220 0 220 0 220 0"
    bank = "M1312 300q-120-20-165 50-30 60-12 140 10 60 14 100 4 70 70 80 60 10 93 70z"
    folds = "".join(rect(x, 0, 60, HEIGHT, fade((WOOD, 0.1), (WOOD, 0), across=True)) for x in (328, 656, 984))
    return (rect(0, 0, WIDTH, HEIGHT, fade(mix(PAPER, ROSE, 0.3), mix(PAPER, PEACH, 0.25), PAPER, offsets=(0, 0.3, 0.6)))
            + path("M0 380q150-150 300-50t300-20 300 10 412-70V600H0z", mix(PAPER, PLUM, 0.08))
            + moon(70, 75, 30, crescent=True) + birds(560, 60, 4, PENCIL)
            + cloud(330, 70, 190, PAPER, 0.7) + cloud(960, 50, 150, PAPER, 0.7)
            + path(shore + "V864H0z", fade(pale(SEA, 0.35), SEA)) + line(shore, TEAL, 2, opacity=0.5) + ripples()
            + path(bank, LAND, stroke=MOSS, stroke_width=2.5)
            + place(72, 690, frog(), scale=0.55, turn=-8) + ellipse(72, 722, 44, 7, SEA)
            + boat(560, 630, 70) + postmark(1170, 795, 42, RED, 0.45) + compass(1205, 125)
            + line(RAILS, PENCIL, 13, "butt", stroke_dasharray="2.5 9") + line(RAILS, PENCIL, 4)
            + line(CROSSINGS, BLUE, 4.5, stroke_dasharray="0.1 11") + folds
            + rect(0, 432, WIDTH, 40, fade((WOOD, 0.07), (WOOD, 0)))
            + place(WIDTH / 2, HEIGHT / 2, outline(WIDTH, HEIGHT, PAPER, 12, inset=5),
                    outline(WIDTH, HEIGHT, RED, 7, inset=6, stroke_dasharray="26 54"),
                    outline(WIDTH, HEIGHT, TEAL, 7, inset=6, stroke_dasharray="26 54", stroke_dashoffset=40)))


def cloths():
    return line("M-250-210q60 24 130-10", INK, 5) + "".join(
        rect(-244 + i * 42, -203, 34, 130 - i * 18, colour) for i, colour in enumerate((BLUE, RED, LAMP)))


def paddle_ship():
    return (steam(30, -250, 50) + rect(10, -240, 40, 110, RED) + rect(10, -222, 40, 14, PAPER)
            + rect(-110, -150, 210, 80, PAPER, 8) + rect(-122, -160, 234, 16, NIGHT, 6)
            + "".join(circle(x, -112, 13, TEAL) for x in (-75, -30, 65))
            + path("M-190-80H200L150-6H-160z", PINE) + gear(15, -55, 58, BRASS) + winding_key(-140, -80, 1.5))


# Each is drawn at the size of a stage, standing on (0, 0).
AREAS = {
    "depot": house(-20, 0, 290, 260, PINE, "mansard") + envelope(-20, -300, 100) + postbox(175, 0, 160),
    "quay": (house(-110, 0, 150, 250, BLUE, entrance=False) + lamp_post(150, 0, 290)
             + arch(50, 0, 84, 210, TEAL) + meter(50, -160, 32) + line("M92-120q40 10 22 100", INK, 9)),
    "market": (lantern_string((-210, -310), (210, -310), 30, 5, (RED, LAMP, TEAL))
               + stall(-110, 0, 190) + stall(110, 0, 190, TEAL)),
    "lock": (rect(-190, -150, 220, 150, WOOD) + line("M-180-140-90-10M20-140-70-10M-80-150V0M-190-150H30", TIMBER, 12)
             + stilts(80, 190, -320, 0, IRON, 110, 16) + gear(135, -330, 52) + rect(100, -190, 70, 70, RED, 6)
             + lantern(-150, -200, 1.6, pale(TEAL, 0.4))),
    "dye_works": (steam(130, -340, 46) + rect(108, -340, 48, 140, BRICK)
                  + house(40, 0, 300, 210, VIOLET, "saw") + cloths()),
    "workshop": house(0, 0, 300, 230, WOOD, "flat") + gear(-40, -270, 72) + gear(62, -250, 44, IRON),
    "pictures": (house(0, 0, 280, 230, BRICK, "dome", None) + awning(0, -200, 310) + star(0, -300, 44, LAMP)
                 + mirrored(rect(66, -120, 52, 80, PAPER, 4), circle(92, -88, 15, TEAL))),
    "loft": (house(-20, 0, 250, 220, PLUM, "gable", None, False) + glow(-20, -120, 190)
             + clock_face(-20, -120, 66, hands=()) + line("M-20-180V-60M-80-120H40", INK, 7) + lamp_post(140, 0, 220)),
    "tower": house(-120, 0, 120, 130, PLUM, entrance=False) + house(125, 0, 120, 160, BRICK, entrance=False)
             + clock_tower(0, -10, 450),
    "boarding": house(0, 0, 350, 260, ROSE, "mansard", entrance=False) + door(-115, 0, colour=TEAL) + door(0, 0, colour=RED)
                + door(115, 0, colour=PLUM),
    "reed_pier": (reeds(-160, 0, 250, PINE) + reeds(170, 0, 190, PINE) + line("M0 0V-220", INK, 9)
                  + path("M-125-190a125 110 0 0 1 250 0z", RED) + path("M-45-190Q-45-290 0-300 45-290 45-190z", PAPER)
                  + crate(70, 0, 70)),
    "deep_pier": (circle(-80, -210, 78, LAMP) + path("M20 0l16-310h70L122 0z", BRICK) + rect(24, -330, 94, 30, TIMBER)
                  + bricks(36, -290, 70, 280, BRICK) + bollard(-140, 0) + lifebuoy(-50, -44, 42)),
    "factory": (winding_key(0, -190, 3.2) + house(0, 0, 320, 170, TEAL, "saw", entrance=False) + door(0, 0, lit=True)
                + "".join(ring(x, y, r, PAPER, 6) for x, y, r in ((140, -270, 16), (175, -320, 11), (-150, -280, 13)))),
    "ferry": paddle_ship(),
    "far_bank": tree(-110, 0, 340, MOSS) + house(50, 0, 210, 240, PEACH) + lantern(175, -150, 1.5),
}

Picture(WIDTH * DETAIL, HEIGHT * DETAIL).add(place(0, 0, sheet(), scale=DETAIL)).save("sheet")
for name, drawing in AREAS.items():
    deck = stilts(-190, 190, 0, 44, TIMBER, 76, 9) + rect(-215, -6, 430, 16, TIMBER, 6) + rect(-215, -8, 430, 6, BRASS, 3)
    sprite(name, 220 * DETAIL, 220 * DETAIL, place(0, 0, drawing, deck, scale=0.37 * DETAIL), pivot=(0.5, 0.1))

sprite("lamp", 120, 120, glow(0, 0, 60, LAMP, 1), circle(0, 0, 33, RED), circle(0, 0, 28, LAMP),
       place(0, 19, cart(0), scale=0.22))
for level, name in enumerate(("waterline", "street", "rooftops")):
    sprite(f"floor_{name}", 44, 60, *(rect(-20, 13 - i * 20, 40, 14, LAMP if i == level else IRON, 4) for i in range(3)))
