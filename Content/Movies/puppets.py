"""The shadow theatre: its screen, its wear, and the puppets that the game's kit lacks."""

from kit import *

SCREEN = Picture()
WIDTH, HEIGHT = SCREEN.width, SCREEN.height


def progress(time, start, end):
    """Eases from 0 at `start` to 1 at `end`."""
    share = min(1, max(0, (time - start) / (end - start)))
    return share * share * (3 - 2 * share)


def frame(time, seconds, *parts):
    """The parts as SVG text, fading up at time 0 and down at `seconds`."""
    darkness = 1 - progress(time, -0.1, 0.5) + progress(time, seconds - 0.6, seconds - 0.1)
    return Picture().add(*parts).vignette(0.75).add(rect(0, 0, WIDTH, HEIGHT, INK, opacity=darkness)).svg()


def sheet(centre=LAMP, edge=ROSE):
    """The screen, with a lamp behind it."""
    return rect(-200, -260, WIDTH + 400, HEIGHT + 460, radial(centre, mix(centre, edge), edge))


def wear(time, amount):
    """Scratches and dust. From about 0.5 up, bands of static roll down the picture too. Nothing flashes."""
    rng = chance(time)
    scratches = "".join(rect(rng.uniform(0, WIDTH), 0, 2.5, HEIGHT, PAPER, opacity=0.25)
                        for _ in range(int(amount * 4)))
    dust = "".join(
        ellipse(rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT), rng.uniform(2, 6), rng.uniform(2, 6), INK, opacity=0.5)
        for _ in range(int(amount * 16) + 2)
    )
    snow = "".join(
        rect(rng.uniform(-60, WIDTH), (time * 90 + i % 2 * 620 + rng.gauss(0, 22)) % (HEIGHT + 160) - 80,
             rng.uniform(15, 130), 5, rng.choice((PAPER, INK)), opacity=0.4)
        for i in range(int((amount - 0.4) * 130))
    )
    return scratches + dust + snow


def waves(level, time, colour, opacity=1):
    """A strip of scalloped paper, slid to and fro."""
    crests = "q45 44 90 0" * (WIDTH // 90 + 3)
    return path(f"M{-130 + 36 * math.sin(time * 2):.0f} {level:.0f}{crests}V{HEIGHT}H-200z", colour, opacity=opacity)


def wind_up_key(time, colour):
    """A key standing on (0, 0), turning."""
    bow = mirrored(ring(19, -50, 14, colour, 9))
    return rect(-4, -50, 8, 54, colour) + group(bow, transform=f"scale({0.15 + abs(math.cos(time * 3)):.2f} 1)")


def frog(x, y, time, scale=1, colour=INK, eye=LAMP):
    """A clockwork frog that faces right and hops once in each unit of `time`."""
    leap = max(0, math.sin(time * 2 * math.pi))
    body = path("M-62-14Q-66-70 4-80 40-98 66-78 92-66 84-52 66-22 20-14z", colour) + circle(44, -88, 19, colour)
    legs = line([(-40, -30), (-6 - 50 * leap, -26 + 30 * leap), (-52 - 44 * leap, -6 + 34 * leap),
                 (-14 - 100 * leap, -5 + 52 * leap)], colour, 15)
    arm = line([(30, -34), (38 + 14 * leap, -5), (56 + 14 * leap, -5)], colour, 10)
    face = circle(47, -89, 9, eye) + circle(50, -89, 4, colour) + line("M84-57Q60-46 42-56", eye, 3)
    key = place(-24, -66, wind_up_key(time, colour), turn=-24)
    return place(x, y - 60 * leap * scale, legs, arm, body, face, ring(-8, -46, 7, eye, 3), key,
                 scale=scale, turn=-14 * leap)


def toy_factory(time):
    """Standing on (0, 0), under its giant key."""
    windows = "".join(arch(x, y, 44, 72, LAMP) for x in spread(-200, 200, 5) for y in (-190, -70))
    return (path("M-270 0V-300l135-80v80l135-80v80l135-80v80h60v-200h56v200h19V0z", INK) + windows
            + place(-70, -330, wind_up_key(time / 3, INK), scale=3.4))


def rower(time):
    """A woman in a boat, facing what she leaves."""
    stroke = math.sin(time * 5)
    woman = path("M-34 0Q-30-70 0-76 26-70 30 0z", INK) + circle(-2, -96, 21, INK) + circle(19, -110, 11, INK)
    oar = line([(-34 + 20 * stroke, -72), (10 - 80 * stroke, 30)], INK, 7)
    return place(0, -24, woman, turn=10 * stroke) + boat(0, 0, 300, INK) + oar
