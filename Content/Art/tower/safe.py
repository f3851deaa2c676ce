"""The safe from close by, with its number drums and the box inside it."""

from kit import *

NUMERALS = ("M-16-10q0-20 16-20t16 20v20q0 20-16 20t-16-20z", "M-12-18 3-30V30",
            "M-16-16q2-14 16-14t16 15Q16-2-16 30h34",
            "M-15-21q5-9 15-9 15 0 15 14T-2-2q19 0 19 16T0 30q-12 0-17-9", "M9 30V-30L-19 12h39",
            "M14-30h-26l-3 27q32-12 32 14Q17 30 0 30q-11 0-16-8",
            "M10-30Q-16-20-16 12q0 18 16 18t16-17Q16-4 1-4q-12 0-17 12",
            "M-17-30h34L-6 30", "M0-3q-14-3-14-14T0-30t14 13T0-3q-17 4-17 18T0 30t17-15T0-3",
            "M-10 30Q16 20 16-12q0-18-16-18t-16 17Q-16 4-1 4q12 0 17-12")

scene = Picture()


def drum(*numerals, face=PAPER):
    """A number drum in its brass frame. Each numeral is (digit, how far below the middle)."""
    opening = plate(88, 116, fade(dark(face, 0.4), face, face, dark(face, 0.4)), 10)
    return (plate(112, 140, BRASS, 16) + plate(96, 124, INK, 12) + opening
            + clipped(opening, *(place(0, y, line(NUMERALS[digit % 10], INK, 8)) for digit, y in numerals)))


def handle(turn):
    return (circle(0, 0, 66, dark(BRASS)) + circle(0, 0, 58, RED) + ring(0, 0, 48, PAPER, 2, stroke_dasharray="7 6")
            + place(0, 0, glyph("key", PAPER, 6), scale=1.2, turn=turn))


def safe_door():
    """Around its hinge, on the left."""
    rivets = "".join(circle(x, y, 6, BRASS) for x in spread(28, 772, 9) for y in (-232, 232))
    return (rect(0, -260, 800, 520, fade(pale(PINE, 0.06), dark(PINE)), 14) + rivets
            + place(400, 0, outline(700, 410, BRASS, 4, 18), outline(676, 386, BRASS, 1.5, 12),
                    gear(0, 0, 130, dark(BRASS, 0.2), 12),
                    clock_face(0, 0, 88, PAPER, (300, 50)), mirrored(star(240, 0, 30, BRASS, 4))))


def candle(x, y):
    return place(x, y, glow(0, -170, 420, LAMP, 0.5), rect(-19, -140, 38, 130, PAPER, 6), ellipse(0, -8, 56, 12, BRASS),
                 path("M0-204q26 42 0 58-26-16 0-58z", LAMP), line("M-10-136v34M8-136v18", WHITE, 8))


def box():
    slots = "".join(rect(x - 9, -124, 18, 248, INK, 9) for x in spread(-285, 15, 4))
    return (plate(720, 380, WOOD, 16) + outline(720, 380, dark(WOOD), 4, 10, 12) + slots
            + line("M-330-88H60M-330 88H60", PAPER, 3, opacity=0.3, stroke_dasharray="4 12")
            + rect(90, -20, 240, 180, dark(RED, 0.55), 8) + glow(210, 70, 110, LAMP, 0.35))


scene.add(wall(scene, 960, mix(PLUM, NIGHT, 0.3), "bricks"), floor(scene, 960))
scene.layer(line("M340 1010v-50M1100 1010v-50", INK, 80, "butt"),
            rect(250, 90, 940, 890, fade(PINE, dark(PINE, 0.35)), 40),
            place(720, 535, outline(940, 890, BRASS, 4, 28, 16)), rect(310, 136, 820, 190, dark(PINE, 0.5), 20),
            rect(320, 390, 800, 520, fade(INK, dark(PLUM, 0.45)), 14), rect(304, 440, 26, 80, BRASS, 8),
            rect(304, 780, 26, 80, BRASS, 8), table(1320, 1010, 200, 330), height=9)
scene.add(candle(1320, 680))
scene.vignette().save("safe")

for n in range(10):
    sprite(f"drum_{n}", 116, 144, drum((n, 0)))
    sprite(f"drum_{n}_pressed", 116, 144, drum((n, -8), face=LAMP))
    sprite(f"drum_{n}_turning", 116, 144, drum((n, -46), (n + 1, 46)))
sprite("handle", 140, 140, handle(0))
sprite("handle_turned", 140, 140, handle(50))
sprite("safe_door", 800, 520, safe_door(), pivot=(0, 0.5))
sprite("box", 724, 384, box())
sprite("lid", 256, 196, plate(252, 192, BRASS, 10), outline(252, 192, dark(BRASS, 0.4), 3, 6, 10),
       place(0, 0, glyph("letter", dark(BRASS, 0.5), 4), scale=1.7))
sprite("slider", 80, 110, ring(0, -40, 9, BRASS, 5),
       rect(-30, -34, 60, 84, fade(LAMP, BRASS, dark(BRASS), across=True), 12, stroke=INK, stroke_width=3),
       line("M-29-14h58M-29 30h58", dark(BRASS, 0.45), 4, "butt"))
sprite("note", 160, 190, place(0, 0, lifted(plate(124, 150, PAPER, 3), height=3), circle(0, -62, 8, RED),
                               line("M-42-30h84M-42-8h70M-42 14h84M-42 36h44", PLUM, 4), turn=-6))
