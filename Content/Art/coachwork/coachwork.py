"""The modification screen: the cart at every level of body, tank and wheels. The three are laid over each other."""

from kit import *

WIDTH, HEIGHT = 720, 600


def layer(name, *parts):
    """Parts drawn at the cart's own size, around the point between its rails."""
    sprite(name, WIDTH, HEIGHT, place(0, 220, *parts, scale=2.3))


rivets = "".join(circle(x, y, 2.3, LAMP) for x in spread(-88, 88, 12) for y in (-75, -38))
cushion = rect(-30, -128, 17, 46, ROSE, 8) + "".join(circle(-21.5, y, 1.8, PAPER) for y in (-117, -105, -93))
lamps = line("M-96-88v-74q0-12-14-12", INK, 4) + lantern(-112, -170, 0.55) + glow(92, -104, 34) + circle(92, -102, 9, LAMP)
express = (line("M42-92v-100", BRASS, 3) + path("M41-192l-48 12 48 12z", TEAL) + rect(48, -122, 8, 32, BRASS, 3)
           + path("M96-28l30 32H92z", IRON))
gilding = (rect(-92, -78, 184, 50, BRASS, 6, opacity=0.85) + envelope(0, -56, 46) + rivets
           + "".join(star(x, y, 9, PAPER, 4, 0.25) for x, y in ((-72, -62), (66, -50), (112, -140))))
additions = ["", rivets, cushion, lamps, express, gilding]
for level in range(len(additions)):
    layer(f"body_{level}", cart(idle=0), *additions[:level + 1])

for level in range(5):
    height = 22 + level * 9
    tank = (rect(-126, -30 - height, 28, height, TEAL, 11) + rect(-117, -36 - height, 10, 8, BRASS, 2)
            + "".join(rect(-126, -41 - band * 9, 30, 3, BRASS) for band in range(level)))
    layer(f"tank_{level}", tank if level else rect(-106, -62, 8, 14, BRASS, 2))

for level, colour in enumerate((IRON, MOSS, TEAL, ROSE, PAPER)):
    studs = "".join(circle(*polar(0, 0, 11, i * 180 / level), 2.6, colour) for i in range(level * 2))
    layer(f"bogie_{level}", *(place(x, -10.6, ring(0, 0, 22.5, colour, 3.5), studs) for x in (-56, 56)))

grid = "".join(f"M{step} -300v600" for step in range(-320, 321, 40)) + "".join(
    f"M-360 {step}h720" for step in range(-280, 281, 40))
sprite("blueprint", WIDTH, HEIGHT, plate(WIDTH, HEIGHT, dark(BLUE, 0.3), 14), line(grid, PAPER, 1.5, opacity=0.12),
       glow(0, 20, 300, PAPER, 0.25), rect(-320, 252, 640, 8, BRASS, 4), outline(WIDTH, HEIGHT, PAPER, 3, 8, 14, opacity=0.6))
sprite("shutter", WIDTH, HEIGHT, plate(WIDTH, HEIGHT, dark(IRON, 0.3), 14),
       *(rect(-352, y, 704, 42, IRON, 6) for y in range(-294, 290, 50)), signboard(0, 0, "wrench", 90, RED))

socket = circle(0, 0, 26, BRASS)
sprite("lamp_on", 120, 120, glow(0, 0, 60, LAMP, 0.9), socket, circle(0, 0, 20, LAMP), circle(-5, -6, 8, PAPER))
sprite("lamp_off", 120, 120, socket, circle(0, 0, 20, INK), circle(-6, -7, 5, PLUM))
