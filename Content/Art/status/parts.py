"""The cart from the side, in three layers that the status panel stacks: tank, body and wheels, one for each level."""

from kit import *

RAIL, SCALE = 226, 2.5  # A part is drawn around the point between the wheels, at the cart's own size.


def layer(name, *parts):
    sprite(name, 800, 592, lifted(place(20, RAIL, *parts, scale=SCALE)))


def tank(level):
    """It stands on the rear platform, and grows."""
    height, colour = 46 + level * 19, (IRON, TEAL, TEAL, BLUE, BRASS)[level]
    top = -34 - height
    hoops = "".join(rect(-149, -48 - i * 19, 44, 4, dark(BRASS, 0.2), 2) for i in range(level + 1))
    return (rect(-154, -36, 70, 8, TIMBER, 3) + line(f"M-127 {top}v-8h26V-80", BRASS, 3.5)
            + rect(-147, top, 40, height, colour, 12) + rect(-141, top + 9, 5, height - 20, PAPER, 3, opacity=0.3) + hoops
            + meter(-127, top + 16, 8))


def body(level):
    """Each level keeps what the one before it gained."""
    paint, trim = (BRASS, LAMP) if level == 5 else (RED, BRASS)
    rivets = "".join(circle(x, y, 1.8, pale(trim, 0.4)) for x in spread(-88, 88, 12) for y in (-85, -50))
    cushion = rect(-30, -136, 20, 50, ROSE, 9) + circle(-20, -122, 2, PLUM) + circle(-20, -108, 2, PLUM)
    whistle = rect(40, -128, 8, 38, BRASS, 2) + path("M37-128h14l-3-9h-8z", LAMP) + steam(44, -142, 16)
    lamp = 16 if level >= 3 else 10
    driver = (path("M-19-90q0-30 27-30t27 30z", NIGHT) + circle(8, -138, 21, INK) + ellipse(21, -135, 2.4, 3.4, LAMP)
              + line("M-6-118q14 6 28 0M4-117l-26 4", BRASS, 7) + path("M-14-145q-2-23 22-23t22 23z", TEAL)
              + ellipse(27, -146, 19, 4, dark(TEAL, 0.3)))
    return (sack(-62, -86, 72) + cushion * (level >= 2) + driver + whistle * (level >= 4)
            + path("M66-90v-34l-6-14h28l-6 14v34z", INK) + rect(59, -141, 30, 6, trim, 3)
            + glow(108, -66, lamp * 2.8, LAMP, 0.8) + rect(90, -70 - lamp, 18, lamp * 2 + 8, trim, 5)
            + ellipse(109, -66, lamp / 2.2, lamp, LAMP)
            + rect(-96, -30, 192, 12, TIMBER, 4) + rect(-100, -92, 200, 66, fade(paint, dark(paint, 0.2)), 12)
            + rect(-100, -44, 200, 6, trim) + rivets * (level >= 1) + envelope(0, -68, 40)
            + place(0, -68, mirrored(star(58, 0, 10, PAPER, 4, 0.3))) * (level == 5))


def wheels(level):
    metal = (pale(IRON, 0.25), dark(BRASS, 0.15), BRASS, BRASS, LAMP)[level]
    count = 4 + level * 2
    spokes = line("".join("M0 0L{:.1f} {:.1f}".format(*polar(0, 0, 18, i * 360 / count)) for i in range(count)), metal, 2)
    balls = "".join(circle(*polar(0, 0, 10, i * 45), 2.6, PAPER) for i in range(8))
    spring = line("M-34-16q34-34 68 0M-27-22q27-24 54 0", pale(IRON, 0.4), 3)
    wheel = (spring * (level >= 2) + circle(0, 0, 25, INK) + ring(0, 0, 24, PAPER, 3) * (level == 4) + spokes
             + ring(0, 0, 18.5, metal, 3.5) + balls * (level >= 3) + circle(0, 0, 5, metal))
    return place(0, -25, mirrored(place(56, 0, wheel)), line("M-50 9H62", pale(metal, 0.35), 5) * (level >= 1))


ground = plate(1312, 592, fade(NIGHT, PLUM), 16)
planks = line("".join(f"M{x} -296V{RAIL}" for x in range(-616, 656, 88)), INK, 3, opacity=0.2)
sprite("shed", 1312, 592,
       clipped(ground, ground, planks, glow(0, -20, 560, PEACH, 0.4), rect(-656, RAIL, 1312, 70, TIMBER),
               rect(-656, RAIL, 1312, 10, BRASS), crate(-540, RAIL, 120), barrel(550, RAIL, 140),
               shelf(520, -110, 200), gear(-540, -140, 54), gear(-466, -70, 34, IRON)),
       outline(1312, 592, BRASS, 3, 15, 1.5))
for draw, levels in ((tank, 5), (body, 6), (wheels, 5)):
    for level in range(levels):
        layer(f"{draw.__name__}_{level}", draw(level))
