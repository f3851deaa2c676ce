"""The steam machine from close by. Pipes lead from the tank to each lever, and on to a picture of what it feeds."""

from kit import *

scene = Picture()
COLUMNS = [scene.x(x) for x in (-0.3, 0.95, 2.2)]
TANK, GAUGES, LEVERS, MAIN = scene.x(-1.9), scene.y(0.3), scene.y(-1.2), scene.y(-1.75)


def dial(x, y, radius, sweep):
    ticks = "".join(line([polar(0, 0, radius * 0.68, a), polar(0, 0, radius * 0.8, a)], INK, 4)
                    for a in spread(-sweep / 2, sweep / 2, int(sweep // 24)))
    full = line([polar(0, 0, radius * 0.58, a) for a in spread(sweep * 0.3, sweep / 2, 12)], RED, radius / 10, "butt")
    return place(x, y, circle(0, 0, radius + 5, dark(BRASS, 0.4)), circle(0, 0, radius, BRASS),
                 circle(0, 0, radius * 0.88, PAPER), ticks, full)


def quadrant(x):
    """Steam flows with the lever to the right, and is shut off to the left."""
    shut = place(-84, -150, circle(0, 0, 26, INK), place(0, 0, glyph("close", PAPER, 7), scale=0.6))
    flowing = place(84, -150, circle(0, 0, 26, LAMP),
                    line("M-11 13q-7-7 0-13t0-13M0 13q-7-7 0-13t0-13M11 13q-7-7 0-13t0-13", RED, 4))
    return place(x, LEVERS, rect(-122, -190, 244, 246, dark(IRON, 0.35), 18), rivets(-100, 100, 36, 200),
                 line([polar(0, 0, 88, a) for a in spread(-52, 52, 14)], INK, 16), shut, flowing)


def tank():
    return (arch(TANK, 1090, 400, 1010, fade(IRON, dark(IRON, 0.5), across=True))
            + rect(TANK - 206, 452, 412, 18, BRASS, 5)
            + rivets(TANK - 176, TANK + 176, 490) + rect(TANK - 206, 800, 412, 18, BRASS, 5)
            + dial(TANK, scene.y(1.15), 135, 327) + circle(TANK, scene.y(-0.48), 60, INK)
            + firebox(TANK + 30, 1040, 220, 180))


def card(name, colour, *parts):
    sprite(name, 300, 280, glow(0, 0, 150, colour, 0.7), plate(216, 190, BRASS, 16), plate(200, 174, colour, 10),
           plate(180, 154, PAPER, 6), *parts)


def press(gap):
    return (line("M-64 58V-58H64V58", IRON, 12) + rect(-74, 52, 148, 14, INK, 3) + rect(-8, -58, 16, 90 - gap, BRASS)
            + rect(-48, 20 - gap, 96, 30, INK, 4))


def span(turn):
    return (line("M-76 56q13-12 25 0t25 0 25 0 25 0 25 0 25 0", BLUE, 7) + rect(-84, 14, 34, 34, INK)
            + rect(50, 14, 34, 34, INK)
            + place(-52, 18, line("M0 0H104M4 0l16-24 16 24 16-24 16 24 16-24 16 24M20-24H84", RED, 6), turn=turn))


scene.add(wall(scene, 1200, dark(PLUM, 0.1), "bricks"), glow(300, 1000, 900, PEACH, 0.45))
scene.layer(pipe([(TANK, MAIN), (1460, MAIN)], 44, BRASS), *(pipe([(x, MAIN), (x, -20)], 30, BRASS) for x in COLUMNS))
scene.layer(tank(), *(quadrant(x) + dial(x, GAUGES, 92, 155) for x in COLUMNS), height=8)
scene.vignette(0.45).save("backdrop")

sprite("hand", 40, 220, path("M-6 22 0-104 6 22z", INK), circle(0, 0, 13, RED), circle(0, 0, 4, BRASS))
sprite("lever", 80, 330,
       lifted(line("M0 0v-112", pale(IRON, 0.5), 16), circle(0, -122, 28, RED), circle(0, 0, 26, BRASS)),
       circle(-9, -131, 8, PAPER, opacity=0.5), circle(0, 0, 9, INK))
sprite("valve", 290, 290, valve(0, 0, 130), place(0, 0, circle(0, -115, 24, BRASS), circle(0, -115, 11, PAPER)))
sprite("puff", 240, 420, steam(0, 0, 80, 0.2))
sprite("plaque", 220, 90, lifted(plate(200, 70, BRASS, 10)), outline(184, 54, dark(BRASS, 0.4), 3, 6),
       line("M-66-10H66M-66 10H30", dark(BRASS, 0.55), 6))
card("press_running", RED, press(0), mirrored(line("M54 36l28-16M54 44h32", RED, 6)))
card("press_stopped", TEAL, press(66), place(0, 46, cart(), scale=0.3))
card("bridge_up", RED, span(-52))
card("bridge_down", TEAL, span(0), place(0, 12, cart(), scale=0.34))
