"""Sky, land and water. Whatever spans a picture takes that picture first."""

from .palette import *
from .shapes import *


def sky(picture, horizon, mood=DUSK):
    return rect(0, 0, picture.width, horizon + 2, fade(*mood.sky, offsets=(0, 0.4, 0.74, 1)))


def stars(picture, bottom, count=70):
    """Stars that grow fainter towards `bottom`."""
    rng, drawn = chance(bottom, count), ""
    for i in range(count):
        x, depth = rng.uniform(0, picture.width), rng.random()
        shine = 0.85 - 0.7 * depth
        drawn += (circle(x, depth * bottom, rng.uniform(1, 2.2), PAPER, opacity=shine) if i % 11
                  else star(x, depth * bottom, 8, PAPER, 4, 0.25, opacity=shine))
    return drawn


def moon(x, y, radius=52, crescent=False):
    face = (path("M14-48A50 50 0 1 0 46 20 40 40 0 0 1 14-48z", PAPER) if crescent else
            circle(0, 0, 50, PAPER) + group(circle(-17, -12, 11, PEACH), circle(15, 19, 8, PEACH),
                                            circle(19, -20, 5, PEACH), opacity=0.2))
    return glow(x, y, radius * 4.5, LAMP, 0.36) + place(x, y, face, scale=radius / 50)


def cloud(x, y, width, colour=ROSE, opacity=0.35):
    """A long evening cloud."""
    return place(x, y, rect(-150, -10, 300, 20, colour, 10), rect(-95, -28, 150, 30, colour, 15),
                 rect(-20, 4, 210, 18, colour, 9), scale=width / 300, opacity=opacity)


def birds(x, y, count=5, colour=NIGHT):
    rng = chance(x, y)
    return "".join(place(x + i * 34, y + rng.uniform(-30, 30), line("M-11-3q7-5 11 3 4-8 11-3", colour, 2.6),
                         scale=rng.uniform(0.7, 1.2), turn=rng.uniform(-15, 15)) for i in range(count))


def hills(picture, base, height, colour):
    rng, step = chance(base, height), 380
    x, y = -rng.uniform(0, step), base - height * 0.5
    data, high = f"M{x:.0f} {base}V{y:.0f}", True
    while x < picture.width:
        to = base - height * (rng.uniform(0.75, 1) if high else rng.uniform(0.25, 0.5))
        data += f"C{x + step * 0.45:.0f} {y:.0f} {x + step * 0.55:.0f} {to:.0f} {x + step:.0f} {to:.0f}"
        x, y, high = x + step, to, not high
    return path(data + f"V{base}z", colour)


def water(picture, top, mood=DUSK):
    """Water from `top` to the picture's lower edge, with glints that lengthen as they come near."""
    rng, depth = chance(top), picture.height - top
    drawn = rect(0, top, picture.width, depth, fade(*mood.water, offsets=(0, 0.3, 1)))
    for _ in range(picture.width // 16):
        near = rng.random() ** 1.4
        drawn += rect(rng.uniform(-40, picture.width), top + 6 + near * depth, rng.uniform(20, 60) * (1 + near),
                      2 + near * 2, mood.sky[-1], 2, opacity=rng.uniform(0.08, 0.34))
    return drawn


def reflection(x, top, length=200, width=70, colour=LAMP):
    """The broken streak that a light lays on water."""
    rng, drawn = chance(x, top), ""
    for down in range(0, int(length), 13):
        span = width * rng.uniform(0.35, 1.1)
        drawn += rect(x - span / 2 + rng.uniform(-0.2, 0.2) * width, top + down, span, 4, colour, 2,
                      opacity=0.55 * (1 - down / length))
    return drawn


def mist(picture, y, height=140, colour=PEACH, strength=0.3):
    return rect(0, y - height / 2, picture.width, height, fade((colour, 0), (colour, strength), (colour, 0)))


def rain(picture, count=160):
    rng = chance(count)
    drops = "".join(f"M{rng.uniform(0, picture.width):.0f} {rng.uniform(-30, picture.height):.0f}l-9 34"
                    for _ in range(count))
    return line(drops, PAPER, 1.6, opacity=0.2)


def reeds(x, y, height=150, colour=INK, count=9):
    rng, drawn = chance(x, y), ""
    for i, lean in enumerate(spread(-0.4, 0.4, count)):
        tall = height * rng.uniform(0.6, 1)
        stalk = (path(f"M-4 0Q-4 {-tall * 0.7:.0f} {lean * 60:.0f} {-tall:.0f}Q4 {-tall * 0.6:.0f} 4 0z", colour)
                 if i % 3 else line([(0, 0), (0, -tall - 12)], colour, 3) + rect(-6, -tall, 12, 36, colour, 6))
        drawn += place(x + lean * height * 0.5, y, stalk, turn=lean * 35)
    return drawn


def tree(x, y, height=260, colour=PINE):
    crown = "".join(circle(a, b, radius, shade) for a, b, radius, shade in (
        (-46, -140, 52, dark(colour, 0.2)), (48, -150, 56, dark(colour, 0.2)), (0, -196, 62, colour),
        (-24, -150, 42, colour), (26, -205, 30, pale(colour, 0.08))))
    return place(x, y, path("M-14 0q8-60 5-130h18q-3 70 5 130z", dark(colour, 0.55)), crown, scale=height / 260)


def fireflies(x, y, width, height, count=12):
    rng = chance(x, y)
    spots = [(x + rng.random() * width, y + rng.random() * height) for _ in range(count)]
    return "".join(glow(a, b, 20) + circle(a, b, 2.4, LAMP) for a, b in spots)
