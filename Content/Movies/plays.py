"""What is seen in the movies. Each function draws its movie at a time, in seconds."""

from kit import *
from puppets import HEIGHT, SCREEN, WIDTH, frame, frog, progress, rower, sheet, toy_factory, waves, wear


def _shower(time):
    """Two sheets of rain, one following the other down."""
    fallen = time * 1.3 % 1
    return "".join(place(-110 * share, HEIGHT * share, rain(SCREEN, 110)) for share in (fallen, fallen - 1))


def arrival(time):
    """The cart comes in through the rain, and the lamps are lit ahead of it."""
    lamps = "".join(
        lamp_post(x, 812, 330, light=PLUM) + group(lamp_post(x, 812, 330), opacity=progress(time, lit, lit + 0.5))
        for x, lit in ((170, 0.5), (560, 1.6), (950, 2.7))
    )
    x = -220 + 1000 * math.sin(min(time / 4.8, 1) * math.pi / 2)
    lit_cart = beam(108, -68, 330, 170, turn=-90) + cart(idle=int(time * 5) % 2)
    return frame(time, 6, outdoors(SCREEN, 700, MIDNIGHT, moon_at=(400, 220)),
                 clock_tower(820, 750, 560), house(1310, 815, 280, 440, BRICK), lamps,
                 trestle([(-40, 830), (WIDTH + 40, 830)], HEIGHT + 20), place(x, 830, lit_cart, scale=1.25),
                 _shower(time))


def _valley(colour):
    return path(f"M0 380Q200 420 380 760T900 860Q1200 760 {WIDTH} 340V{HEIGHT}H0z", colour)


def _flood(time):
    rise = 260 * progress(time, 0.4, 3.6)
    homes = "".join(place(0, -rise * lag, far_house(x, 930, 120, tall, INK), stilts(x - 50, x + 50, 910, 1400))
                    for x, tall, lag in ((330, 150, 0.9), (520, 210, 1.1), (930, 180, 1.05), (1110, 140, 0.85)))
    clouds = "".join(cloud(x, y, 520, PLUM, 0.9) for x, y in ((240, 170), (720, 110), (1160, 200)))
    return (_valley(ROSE) + place(time * 16, 0, clouds) + _shower(time).replace(PAPER, INK)
            + clock_tower(725, 1040, 780, INK) + homes, 1010 - rise)


def _sinking(time):
    sunk = progress(time, 0.3, 3.6)
    return _valley(ROSE) + place(720, 800 + 430 * sunk, toy_factory(time), turn=9 * sunk, scale=1.15), 760


def _escape(time):
    frogs = "".join(frog(330 + (time * 300 - i * 190), 800, time * 1.25 + i * 0.37, 1.25 - i % 3 * 0.25)
                    for i in range(-2, 7) if time * 300 > i * 190)
    return frogs + place(250, 960, toy_factory(time), turn=9, scale=1.15), 760


def _leaving(time):
    boat_and_woman = place(620 + time * 130, 772 + 5 * math.sin(time * 2), rower(time), scale=1.6 - time * 0.14)
    return skyline(SCREEN, 750, EMBER, 0.2, 1.6, span=(0, 420)) + moon(1080, 260, 70) + boat_and_woman, 760


def newsreel(time):
    """The flood, the toy factory going under, the frogs swimming out, a woman rowing away."""
    shots, length = (_flood, _sinking, _escape, _leaving), 3.75
    local = time % length
    scene, level = shots[int(time / length)](local)
    return frame(local, length, sheet(), waves(level - 24, time + 1.5, ROSE), scene, waves(level, time, PLUM),
                 waves(level + 110, time + 2.2, NIGHT), wear(time, 0.3))


def lamps_in_static(time):
    """The lamplighter lights a street, and its lamps come off their posts and float away."""
    walked = 60 + 1500 * min(time / 17, 1.1)
    street = ""
    for i, x in enumerate(spread(200, 1240, 5)):
        lit, adrift = progress(walked, x - 90, x - 10), progress(time, 11 + i * 1.6, 21 + i * 1.3)
        orbit = polar(720, 380, 250, time * 24 + i * 72)
        lamp_x, lamp_y = x + (orbit[0] - x) * adrift, 520 + (orbit[1] - 520) * adrift
        street += (line(f"M{x - 60:.0f} 900V470a30 30 0 0 1 60 0", INK, 10) + lantern(lamp_x, lamp_y, 1.7, NIGHT)
                   + group(lantern(lamp_x, lamp_y, 1.7), opacity=lit))
    figure = (path("M-44 0Q-30-110 0-124 30-110 44 0z", INK) + path("M-30-130q-6-44 4-70 56 30 52 70-28 20-56 0z", INK)
              + circle(10, -146, 4, LAMP) + line("M20-60 62-330", INK, 6)
              + glow(62, -340, 60) + circle(62, -340, 8, LAMP))
    return frame(time, 28, sheet("#7672a3", NIGHT), skyline(SCREEN, 880, MIDNIGHT, 0.3, 2), street,
                 place(walked - 120, 900, figure, turn=3 * math.sin(time * 6)), rect(0, 895, WIDTH, 200, INK),
                 wear(time, 0.3 + 0.7 * progress(time, 2, 5) - 0.7 * progress(time, 25, 27)))


def marching_frogs(time):
    """One frog, then a column, then columns above and upside down, and at last the one that they wind up for."""
    def column(y, start, scale, colour, spacing):
        front = (time - start) * 150 * scale - 150
        places = ((i, front - i * spacing) for i in range(int((48 - start) * 150 * scale - 1640) // spacing))
        marchers = (frog(x, y, time * 1.25 + i % 2 * 0.5, scale, colour, PAPER) for i, x in places if -200 < x < 1640)
        return rect(0, y - 2, WIDTH, 14, colour) + "".join(marchers)

    wheels = "".join(gear(x, y, radius, mix(TEAL, PAPER, 0.35), 12, int(time / 3.2) * 10)
                     for x, y, radius in ((250, 330, 210), (1200, 300, 260)))
    giant = frog(700, 1750 - 800 * progress(time, 36, 45), 0.75 + 0.24 * math.sin(time), 6, PINE, LAMP)
    ceiling = group(column(930, 18, 0.9, NIGHT, 400), transform=f"rotate(180 {WIDTH / 2} {HEIGHT / 2})")
    return frame(time, 52, sheet(PAPER, TEAL), wheels, giant, column(620, 9, 0.75, PINE, 300), ceiling,
                 column(930, -1, 1.5, INK, 430), rect(0, 930, WIDTH, 150, INK), rect(0, 0, WIDTH, 150, NIGHT),
                 wear(time, 0.3 + 0.3 * progress(time, 2, 5) - 0.3 * progress(time, 49, 51)))


def melting_clock(time):
    """The tower's dial softens, and runs down into the water."""
    melt = progress(time, 0.5, 11.5)

    def sagged(radius, degrees):
        x, y = polar(0, 0, radius, degrees)
        runs = 1 + 0.45 * math.sin(x / 31) + 0.25 * math.sin(x / 17 + 1)
        return 720 + x * (1 - 0.15 * melt), 400 + y + melt * (90 + 260 * runs * progress(y, -60, 290))

    def disc(radius, colour):
        return polygon([sagged(radius, degrees) for degrees in range(0, 360, 2)], colour)

    def spoke(inner, outer, degrees, width):
        return line([sagged(radius, degrees) for radius in spread(inner, outer, 24)], INK, width)

    hours = "".join(spoke(195, 228, hour * 30, 8 if hour % 3 else 15) for hour in range(12))
    turned = 520 * math.sin(min(time / 11, 1) * math.pi / 2)
    drips = "".join(ellipse(x, 700 + melt * 200 + (time * 0.6 + x / 97) % 1 * 400, 11 * melt, 20 * melt, LAMP)
                    for x in (610, 745, 850))
    return frame(time, 12, sheet(PEACH, "#503478"), path("M380 1080V90L720-160l340 250v990z", NIGHT),
                 glow(720, 440, 560), drips, disc(280, BRASS), disc(252, LAMP), hours, spoke(0, 180, turned + 20, 13),
                 spoke(0, 120, turned / 12 + 270, 19), waves(980, time, INK), wear(time, 0.8))
