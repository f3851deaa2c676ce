"""The poster board, close up: years of old paper under one hooded bulb, and the sheets that can still be peeled off."""

from kit import *

scene = Picture()
LEFT, TOP, WIDTH, HEIGHT = 110, 190, 1220, 660


def ragged(rng, width, height, tear=9):
    """The outline of a sheet whose lower edge has been torn away."""
    edge = [(x, height / 2 - abs(x + width / 2) * 0.2 + rng.uniform(-tear, tear))
            for x in spread(width / 2, -width / 2, 14)]
    return [(-width / 2, -height / 2), (width / 2, -height / 2), *edge]


def old_sheet(x, y):
    rng = chance(x, y)
    width, height = rng.uniform(170, 260), rng.uniform(190, 270)
    paper = dark(pale(rng.choice((TEAL, ROSE, BRASS, VIOLET, BLUE, PEACH)), 0.3), rng.uniform(0.4, 0.6))
    emblem = place(0, -height * 0.2, glyph(rng.choice(("fish", "ship", "clock", "music", "key", "gas", "heart")), INK, 5))
    small_print = "".join(line(f"M{-width * 0.3:.0f} {row}h{width * rng.uniform(0.3, 0.6):.0f}", INK, 5)
                          for row in (10, 28, 46))
    return place(x, y, polygon(ragged(rng, width, height), paper), group(emblem, small_print, opacity=0.28),
                 circle(0, 14 - height / 2, 5, dark(BRASS)), turn=rng.uniform(-8, 8))


def hooded_bulb(x, y):
    return (line(f"M{x} {y - 110}v60", INK, 10) + beam(x, y - 10, 860, 1500, strength=0.3) + glow(x, y, 330)
            + circle(x, y + 4, 24, pale(LAMP, 0.6)) + path(f"M{x - 95} {y}q10-62 95-66 85 4 95 66z", TEAL)
            + rect(x - 100, y - 5, 200, 9, BRASS, 4))


def torn_poster():
    rng = chance("torn")
    sheet = polygon(ragged(rng, 230, 330), PAPER)
    field = rect(-102, -152, 204, 330, dark(BLUE, 0.2)) + moon(40, -90, 30) + item("frog_big", -10, 90, scale=1.5)
    return (lifted(sheet) + clipped(sheet, field) + path("M115 60q-8 44-56 66 10-36 2-58z", pale(BRASS, 0.6))
            + circle(0, -152, 8, BRASS))


field = rect(LEFT, TOP, WIDTH, HEIGHT, dark(WOOD, 0.55))
sheets = [old_sheet(x + row % 2 * 70, y) for row, y in enumerate((290, 740, 510)) for x in range(150, 1340, 185)]
scene.add(outdoors(scene, 880, EMBER), lantern_string((-60, 40), (1500, 40), 20, 10, (RED, LAMP, PEACH, pale(TEAL))))
scene.layer(rect(200, 800, 54, 300, TIMBER), rect(1186, 800, 54, 300, TIMBER), railing([(0, 1085), (1440, 1085)], 110),
            rect(LEFT - 30, TOP - 30, WIDTH + 60, HEIGHT + 60, WOOD, 8), field, clipped(field, *sheets))
scene.layer(path(f"M20 {TOP - 14}l70-76h1260l70 76z", INK), rect(14, TOP - 20, 1412, 14, TIMBER, 4),
            cat(1230, TOP - 88, 0.9, flip=True), hooded_bulb(720, TOP + 26))
scene.vignette(0.5).save("backdrop")

for key in ("poster_ferry", "poster_toys", "poster_pictures"):
    sprite(key, 320, 400, lifted(item(key, scale=2.6)))
sprite("poster_torn", 270, 380, torn_poster())
sprite("stamps", 170, 170, lifted(item("stamp", scale=1.05), height=2))
