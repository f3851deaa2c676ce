"""Buildings and their lights. A thing that stands is placed by the middle of its foot."""

from .landscape import *
from .palette import *
from .shapes import *

TILED_WIDTH = 100  # A narrower roof is too far off for its tiles to show.


def window(x, bottom, width=34, height=50, lit=True, light=LAMP, frame=INK):
    pane = arch(x, bottom, width, height, fade(light, mix(light, PEACH, 0.55)) if lit else dark(NIGHT, 0.3))
    bars = line(f"M{x:.1f} {bottom:.1f}v{-height}M{x - width / 2:.1f} {bottom - height * 0.48:.1f}h{width}", frame,
                max(2, width / 14), "butt")
    return ((glow(x, bottom - height / 2, height * 1.4, light, 0.3) if lit else "") + pane + bars
            + rect(x - width / 2 - 4, bottom, width + 8, 5, frame, 2))


def door(x, y, width=70, height=125, colour=WOOD, lit=False):
    """A planked door, or with `lit` an open doorway full of light."""
    frame = arch(x, y, width + 14, height + 7, dark(colour, 0.6))
    if lit:
        return frame + arch(x, y, width, height, fade(LAMP, PEACH)) + glow(x, y - height / 2, height * 1.2, LAMP, 0.4)
    planks = "".join(rect(x + width * side - 1, y - height * 0.9, 2, height * 0.9, dark(colour))
                     for side in (-0.25, 0, 0.25))
    return (frame + arch(x, y, width, height, colour) + planks + circle(x, y - height * 0.72, width * 0.17, LAMP)
            + ring(x, y - height * 0.72, width * 0.17, dark(colour, 0.6), 3)
            + circle(x + width * 0.33, y - height * 0.4, width * 0.06, BRASS))


def roof(x, eaves, width, kind="gable", colour=INK):
    """One of gable, mansard, spire, dome, saw and flat."""
    outline = {"gable": "M-60 0Q-26-20 0-52 26-20 60 0z", "mansard": "M-57 0l14-32L0-42l43 10L57 0z",
               "spire": "M-62 0Q-20-36-2-112v-22h4v22Q20-36 62 0z",
               "dome": "M-56 0v-5h7C-52-44-14-48-2-66v-14h4v14C14-48 52-44 49-5h7v5z",
               "saw": "M-53 0v-24l35 18v-18l35 18v-18L53-5V0z", "flat": "M-55 0v-8H55V0z"}[kind]
    tiles = line("".join(f"M-66 {row}" + "q4 5 8 0" * 17 for row in range(-7, -110, -9)), pale(colour, 0.09), 0.9)
    chimney = path("M22-8v-36h-2v-4h15v4h-2v36z", colour) if kind in ("gable", "mansard") else ""
    shape = path(outline, colour)
    return place(x, eaves, chimney, shape, clipped(shape, tiles) if width >= TILED_WIDTH else "", scale=width / 100)


def bricks(x, y, width, height, colour):
    """A scatter of bricks that suggests a whole wall of them."""
    rng = chance(x, y, width)
    return "".join(rect(x + rng.uniform(4, width - 30), y + rng.randrange(max(1, int(height // 13))) * 13, 26, 9,
                        rng.choice((pale(colour, 0.07), dark(colour, 0.13))), 2)
                   for _ in range(int(width * height / 2200)))


def house(x, y, width=220, height=360, colour=PINE, top="gable", lit=0.75, entrance=True, light=LAMP):
    """A near house. `top` is a kind of roof, `lit` the share of lit windows, or None for a blank wall."""
    rng, left, eaves = chance(x, y, width), x - width / 2, y - height
    drawn = (rect(left, eaves, width, height, fade(colour, dark(colour, 0.22)))
             + bricks(left, eaves, width, height, colour) + rect(left, eaves, width, 16, INK, opacity=0.25)
             + rect(left + width * 0.9, eaves, width * 0.1, height, INK, opacity=0.16))
    for bottom in range(int(eaves + 82), int(y - 165), 84) if lit is not None else ():
        for column in spread(left + 44, left + width - 44, max(1, int(width // 72))):
            drawn += window(column, bottom, lit=rng.random() < lit, light=light)
    return drawn + (door(x, y, 76, 146) if entrance else "") + roof(x, eaves + 1, width, top)


def stilts(left, right, top, bottom, colour=INK, spacing=110, width=10):
    """Cross-braced posts."""
    posts = spread(left, right, max(2, round((right - left) / spacing) + 1))
    low = min(bottom - 8, top + spacing)
    braces = "".join(f"M{a:.0f} {top + 8:.0f}L{b:.0f} {low:.0f}M{b:.0f} {top + 8:.0f}L{a:.0f} {low:.0f}"
                     for a, b in zip(posts, posts[1:]))
    return line(braces, colour, width * 0.5) + "".join(
        rect(post - width / 2, top, width, bottom - top, colour) for post in posts)


def far_house(x, waterline, width, height, colour, top="gable"):
    """A house across the water: one colour, specks of light, stilts and a reflection."""
    rng, left, floor = chance(x, waterline), x - width / 2, waterline - width * 0.3
    drawn = (rect(left, waterline, width, height * 0.6, fade((colour, 0.4), (colour, 0)))
             + stilts(left + 5, left + width - 5, floor, waterline + 3, colour, width / 3, width / 24)
             + rect(left, floor - height, width, height, colour) + rect(left - 5, floor - 3, width + 10, 4, colour)
             + roof(x, floor - height + 1, width, top, dark(colour, 0.14)))
    for row in range(int(height / (width * 0.34))):
        for column in (-0.28, 0, 0.28):
            if rng.random() < 0.45:
                drawn += arch(x + column * width, floor - height + (row + 0.85) * width * 0.32, width * 0.11,
                              width * 0.17, mix(LAMP, colour, rng.uniform(0, 0.45)))
    return drawn


def skyline(picture, waterline, mood=DUSK, distance=0.7, size=1, gap=0.15, span=None):
    """A row of far houses, over the whole picture or over `span` (left, right)."""
    rng, drawn = chance(waterline, distance, span), ""
    x, right = span or (-20, picture.width)
    while x < right:
        width = rng.uniform(48, 76) * size
        top = rng.choice(("gable",) * 6 + ("mansard", "mansard", "spire", "dome"))
        drawn += far_house(x + width / 2, waterline, width, rng.uniform(50, 125) * size,
                           mood.distant(distance * rng.uniform(0.92, 1)), top)
        x += width * (1 + gap * rng.uniform(0.2, 2))
    return drawn


def outdoors(picture, horizon, mood=DUSK, moon_at=None, town=True):
    """All that lies far off: sky, stars, moon, clouds, hills, water and two rows of the town."""
    rng = chance(horizon, mood)
    drawn = sky(picture, horizon, mood) + stars(picture, horizon * 0.65)
    drawn += moon(*moon_at) if moon_at else ""
    for x in spread(120, picture.width - 160, 4):
        drawn += cloud(x, horizon * rng.uniform(0.3, 0.6), rng.uniform(220, 380), mood.sky[2], 0.3)
    drawn += (hills(picture, horizon, 230, mix(mood.haze, mood.sky[2], 0.5)) + hills(picture, horizon, 130, mood.haze)
              + mist(picture, horizon, 200, mood.sky[3], 0.45) + water(picture, horizon, mood))
    drawn += reflection(moon_at[0], horizon + 8, 300, 110) if moon_at else ""
    if town:
        drawn += skyline(picture, horizon + 8, mood, 0.78, 0.8) + skyline(picture, horizon + 46, mood, 0.45, 1.25, 1.7)
    return drawn


def clock_face(x, y, radius, face=LAMP, hands=(0, 120)):
    """A dial in a brass rim; `hands` are the angles of the long and the short hand, or none."""
    ticks = "".join(line([polar(0, 0, 38, hour * 30), polar(0, 0, 34 if hour % 3 else 30, hour * 30)], INK,
                         1.6 if hour % 3 else 2.6) for hour in range(12))
    pointers = "".join(line([(0, 0), polar(0, 0, length, angle)], INK, 4) for length, angle in zip((29, 19), hands))
    return place(x, y, circle(0, 0, 50, BRASS), circle(0, 0, 45, dark(BRASS, 0.35)), circle(0, 0, 43.5, face), ticks,
                 pointers, scale=radius / 50)


def clock_tower(x, y, height=520, colour="#39315a"):
    """The town's landmark, which can be seen from nearly everywhere."""
    slits = "".join(arch(0, row, 14, 34, LAMP, opacity=0.8) for row in (-215, -140))
    footing = (rect(-54, 30, 108, 130, fade((colour, 0.4), (colour, 0))) + stilts(-62, 62, 0, 34, dark(colour), 31, 6)
               + rect(-72, -3, 144, 8, dark(colour)))
    return place(x, y, footing, path("M-54 0l10-290h88L54 0z", colour),
                 path("M30 0V-290h14L54 0z", dark(colour, 0.14)),
                 rect(-53, -392, 106, 106, colour), rect(-60, -292, 120, 10, dark(colour)), slits,
                 arch(0, 0, 44, 80, dark(colour, 0.4)), roof(0, -390, 106, "spire", dark(colour, 0.3)),
                 glow(0, -340, 130, LAMP, 0.5), clock_face(0, -340, 39), scale=height / 520)


def lantern(x, y, scale=1, light=LAMP):
    """A lit lantern, placed by its flame."""
    return place(x, y, glow(0, 0, 120, light), path("M-14-16h28l-4 34h-20z", light), ellipse(0, 3, 4, 8, PAPER),
                 path("M-20-15 0-32l20 17zM-12 17h24v6h-24z", INK), ring(0, -34, 4, INK, 2.5), scale=scale)


def lamp_post(x, y, height=250, light=LAMP, flip=False):
    post = line(f"M0 0V{30 - height}a24 24 0 0 1 48 0v8", INK, 7) + path("M-13 0l5-44H8L13 0z", INK)
    return place(x, y, beam(48, 80 - height, height - 70, 190, colour=light, strength=0.2), post,
                 lantern(48, 74 - height, light=light), flip=flip)


def _strung(start, end, sag, count):
    """A slack cord, and evenly spaced points on it."""
    points = [(start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t + 4 * sag * t * (1 - t))
              for t in spread(0, 1, (count + 1) * 6 + 1)]
    return line(points, INK, 3), points[6:-1:6]


def lantern_string(start, end, sag=80, count=5, colours=None):
    """Iron lanterns on a cord or, given `colours`, round paper ones."""
    drawn, hooks = _strung(start, end, sag, count)
    for i, (x, y) in enumerate(hooks):
        if colours:
            colour = colours[i % len(colours)]
            drawn += place(x, y + 24, glow(0, 0, 85, pale(colour, 0.3)), ellipse(0, 0, 21, 19, colour),
                           ellipse(0, 0, 11, 18, mix(colour, LAMP, 0.6)), path("M-8-24H8v7H-8zM-7 17H7v5H-7z", INK))
        else:
            drawn += lantern(x, y + 28, 0.78)
    return drawn


def bunting(start, end, sag=50, count=12, colours=(RED, PAPER, TEAL, BRASS)):
    cord, hooks = _strung(start, end, sag, count)
    return "".join(place(x, y, path("M-14 0h28L0 34z", colours[i % len(colours)]))
                   for i, (x, y) in enumerate(hooks)) + cord


def awning(x, top, width=240, colour=RED, height=50):
    count, drawn = int(width // 64) * 2 + 1, ""
    upper, lower = spread(-width * 0.45, width * 0.45, count + 1), spread(-width / 2, width / 2, count + 1)
    for i in range(count):
        shade = PAPER if i % 2 else colour
        drawn += (ellipse((lower[i] + lower[i + 1]) / 2, height, width / count / 2, 13, dark(shade, 0.14))
                  + polygon([(upper[i], 0), (upper[i + 1], 0), (lower[i + 1], height), (lower[i], height)], shade))
    return place(x, top, drawn)


def stall(x, y, width=240, colour=RED, inside=""):
    """A lit booth under an awning. `inside` is drawn behind the counter, around the booth's foot."""
    half = width / 2
    return place(x, y, glow(0, -110, width, LAMP, 0.35), rect(-half + 10, -190, width - 20, 190, TIMBER),
                 rect(-half + 20, -180, width - 40, 130, fade(PEACH, LAMP)), inside,
                 rect(-half + 6, -56, width - 12, 56, dark(colour, 0.5)), rect(-half, -62, width, 10, WOOD, 3),
                 awning(0, -226, width + 30, colour))
