"""The people of the town, drawn around their feet and about 190 units tall. They face a little to the right."""

from .palette import *
from .props import envelope
from .shapes import *
from .town import lantern

FAIR, TAN, BROWN, GREY = "#f3c9a5", "#dba178", "#a06c50", "#cfc8cc"

# Half the width of the shoulders and of the hem, and the height of the neck.
BUILDS = {"plain": (22, 31, 128), "tall": (19, 25, 156), "stout": (31, 43, 118), "gown": (17, 42, 130),
          "small": (16, 24, 78), "bent": (26, 34, 100)}

# Hats and hair are drawn around the centre of a head of radius 25.
HATS = {
    "cap": lambda c: path("M-26-10q-2-26 26-26 24 0 26 22z", c) + path("M-4-15h30q14 2 16 8L-4-10z", dark(c, 0.35)),
    "peaked": lambda c: path("M-24-12l-7-20q30-14 62 0l-7 20z", c) + rect(-25, -19, 50, 8, INK)
    + path("M-6-12h31l12 7z", INK) + circle(7, -27, 4.5, LAMP),
    "top": lambda c: path("M-19-16l-4-44h46l-4 44z", c) + rect(-20, -28, 40, 9, RED) + line("M-32-17h64", c, 6),
    "bowler": lambda c: arch(0, -15, 46, 28, c) + rect(-23, -22, 46, 5, BRASS) + line("M-31-16q31 5 62 0", c, 6),
    "straw": lambda c: path("M-50-8 0-44 50-8Q0-18-50-8z", c) + line("M0-43-20-14M0-43l20 29", dark(c, 0.2), 1.5),
    "beanie": lambda c: arch(0, -12, 52, 28, c) + rect(-28, -19, 56, 10, pale(c, 0.3), 5) + circle(0, -43, 8, PAPER),
    "beret": lambda c: place(-4, -23, ellipse(0, 0, 32, 13, c), line("M0-12v-6", c, 4), turn=-12),
    "kerchief": lambda c: path("M-28 6Q-34-32 0-32q27 0 27 24Q-8-24-22 8l-16 14 2-14-12-4z", c)
    + "".join(circle(x, y, 2.2, PAPER) for x, y in ((-18, -16), (-4, -24), (12, -21), (-24, -3))),
    "hood": lambda c: path("M-30 22C-42-8-30-30-14-50 22-42 42-12 29 22Q0 36-30 22zM-20 4a22 21 0 0 0 44 0 22 18 0 0 0"
                           "-44 0z", c, fill_rule="evenodd"),
    "souwester": lambda c: path("M-42 6q14-12 16-24 6-20 27-20t25 22l12 8Q-8-20-42 6z", c),
    "goggles": lambda c: line("M-24-14q24-8 48-2", dark(c), 7) + "".join(
        circle(x, -20, 10, BRASS) + circle(x, -20, 6.5, pale(TEAL, 0.4)) for x in (-5, 16)),
}
HAIR = {
    "short": lambda c: circle(-2, -4, 26, c),
    "bun": lambda c: circle(-2, -3, 27, c) + circle(-13, -32, 13, c),
    "long": lambda c: arch(-2, 42, 60, 73, c),
    "bob": lambda c: arch(-1, 20, 60, 51, c),
    "curls": lambda c: "".join(circle(*polar(-1, -2, 24, angle), 11, c) for angle in range(-120, 121, 30)),
    "plaits": lambda c: circle(-1, -3, 27, c) + mirrored(ellipse(31, 14, 7, 15, c), circle(29, 0, 4, RED)),
    "bald": lambda c: mirrored(circle(23, 0, 8, c)),
}
FACES = {
    "beard": lambda c: path("M-23 6q10 10 28 4 12 4 19-4Q28 42 4 46-22 40-23 6z", c) + line("M1 18h9", dark(c, 0.5), 2),
    "moustache": lambda c: path("M6 9q-12-2-21 9 14 4 21-4 7 8 20 3Q18 7 6 9z", c),
    "whiskers": lambda c: place(6, 0, mirrored(path("M0 9C14 2 22 18 38 4 40 28 10 30 0 16z", c))),
    "glasses": lambda c: ring(-5, 1, 8, BRASS, 2.2) + ring(15, 1, 8, BRASS, 2.2) + line("M-13 0l-11-3", BRASS, 2),
    "monocle": lambda c: ring(15, 1, 8, BRASS, 2.4) + line("M22 6q6 16-2 26", BRASS, 1.4),
    "pipe": lambda c: line("M10 16l18 6", TIMBER, 3) + rect(26, 12, 10, 13, WOOD, 3),
}

# What a person holds is drawn around the hand.
HELD = {
    "lantern": line("M0 0v10", INK, 2) + lantern(0, 32, 0.62),
    "pole": line("M-3 70 5-110q8-12 18-2", WOOD, 4) + lantern(23, -90, 0.55),
    "rod": line("M-8 14Q14-60 54-104", BRASS, 3.5) + line("M54-104v84", PAPER, 1) + circle(54, -18, 5, RED),
    "cane": line("M-8 0q8-12 12 2v56", WOOD, 5),
    "oar": line("M2-84V40", WOOD, 5) + rect(-8, -122, 20, 52, WOOD, 9),
    "wrench": line("M-2 12 8-28", pale(IRON), 7) + line("M2-44q-6 14 6 16t14-12", pale(IRON), 7),
    "broom": line("M2-60V40", WOOD, 4) + path("M-5 34H9l10 36h-34z", BRASS),
    "letter": envelope(8, -10, 36, -15),
    "book": rect(-8, -28, 30, 36, RED, 3) + rect(-2, -21, 18, 6, LAMP),
    "basket": line("M-15 22q15-42 30 0", WOOD, 3) + circle(-6, 19, 8, RED) + circle(7, 19, 8, MOSS)
    + path("M-21 20h42l-6 24h-30z", BRASS),
    "umbrella": line("M0 10V-110", INK, 3) + path("M-56-92Q0-160 56-92q-14-10-28 0-14-10-28 0-14-10-28 0-14-10-28 0z",
                                                  ROSE),
}


def head(skin=FAIR, hair="short", hair_colour=TIMBER, hat=None, hat_colour=TEAL, face=(), asleep=False):
    """A head around its centre. `face` names any of FACES."""
    fringe = "" if hair == "bald" else path("M-26 2Q-28-28 2-27q20 0 23 20Q8-10 0-18-8-6-20-6z", hair_colour)
    blush = mix(skin, RED, 0.3)
    eyes = (line("M-8 1q4 4 8 0M10 1q4 4 8 0", INK, 1.8) if asleep
            else ellipse(-4, 1, 2.4, 3.2, INK) + ellipse(14, 1, 2.4, 3.2, INK))
    features = (circle(-11, 10, 5, blush) + circle(19, 9, 4, blush) + eyes
                + ellipse(6, 7, 3.4, 2.8, mix(skin, BRICK, 0.4)) + line("M1 15q4 3 9 0", dark(blush, 0.5), 1.7))
    return (HAIR[hair](hair_colour) + circle(0, 0, 25, skin) + features + fringe
            + "".join(FACES[name](hair_colour) for name in face) + (HATS[hat](hat_colour) if hat else ""))


def person(x=0, y=0, build="plain", coat=TEAL, scarf=None, apron=None, holds=None, hands=None, scale=1, flip=False,
           **looks):
    """A standing figure. `holds` names one of HELD or is a drawing; `looks` are the arguments of `head`."""
    shoulder, hem, neck = BUILDS[build]
    skirt, skin = 6 if build == "gown" else neck * 0.24, hands or looks.get("skin", FAIR)
    hand = (hem + 12, -neck * 0.58)
    legs = "".join(line(f"M{side} {-skirt - 4}V-4h8", INK, 9) for side in (-11, 9))
    outline = path(f"M{-hem} {-skirt}Q{-hem} {-neck * 0.6} {-shoulder} {14 - neck}Q0 {-neck - 12} {shoulder} "
                   f"{14 - neck}Q{hem} {-neck * 0.6} {hem} {-skirt}Q0 {8 - skirt} {-hem} {-skirt}z", coat)
    front = (path(f"M-8 {24 - neck}h24L{hem - 6} {-skirt - 6}H{14 - hem}z", apron) if apron else
             "".join(circle(7, -neck * t, 2.6, LAMP) for t in (0.74, 0.6, 0.46)))
    far_arm = line(f"M{shoulder - 6} {20 - neck}Q{hem} {hand[1] + 8} {hand[0]} {hand[1]}", dark(coat, 0.2), 12)
    near_arm = (line(f"M{7 - shoulder} {20 - neck}Q{-hem - 5} {-neck * 0.62} {8 - hem} {-neck * 0.45}",
                     dark(coat, 0.28), 12) + circle(11 - hem, -neck * 0.42, 6, skin))
    muffler = (line(f"M-16 {5 - neck}q16 9 32 0", scarf, 11) + line(f"M-11 {8 - neck}l-4 28", scarf, 10, "butt")
               if scarf else "")
    holding = far_arm + place(*hand, HELD.get(holds, holds), circle(0, 0, 6, skin)) if holds else ""
    return place(x, y, legs, holding, outline, clipped(outline, ellipse(-hem, -neck / 2, hem * 0.6, neck,
                 dark(coat, 0.13))), front, near_arm, muffler,
                 place(9 if build == "bent" else 0, -neck - 19, head(**looks)), scale=scale, flip=flip)


def passer_by(x, y, scale=0.6, colour=INK):
    """Somebody in the distance: a silhouette chosen by where it stands."""
    rng = chance(x, y)
    _, hem, neck = BUILDS[rng.choice(sorted(BUILDS))]
    hat = rng.choice((line("M-32-17h64", colour, 6) + rect(-19, -54, 38, 38, colour), circle(-13, -28, 13, colour),
                      path("M-46-8 0-42 46-8z", colour)))
    return place(x, y, line("M-10 0v-30M10 0v-30", colour, 9), arch(0, -22, hem * 2, neck - 20, colour),
                 place(0, -neck - 17, circle(0, 0, 23, colour), hat), scale=scale, flip=rng.random() < 0.5)
