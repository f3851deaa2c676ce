"""The market: a terrace of stalls under paper lanterns, behind the line.

The stops lie on the main line at x = -3.2, 0 and 3.2. From the last two a spur climbs to a door, at y = -0.35.
"""

from kit import *

scene = Picture(2160, 1080)
main_line = scene.course((-4.9, -1.0), (4.9, -1.0))
terrace, kerb = scene.y(-0.33), scene.y(-0.9)
PAPER_LANTERNS = (RED, LAMP, PEACH, pale(TEAL))


def paving():
    joints = "".join(line([(x + row % 2 * 45, y), (x + row % 2 * 45, y + 32)], INK, 2, opacity=0.25)
                     for row, y in enumerate(spread(terrace, kerb - 32, 4)) for x in range(0, 2200, 90))
    courses = "".join(line([(0, y), (2160, y)], INK, 2, opacity=0.25) for y in spread(terrace, kerb - 32, 4))
    pools = "".join(ellipse(scene.x(x), terrace + 50, 210, 56, radial((LAMP, 0.5), (LAMP, 0)))
                    for x in (-3.2, -1.4, 0, 1.4, 3.2))
    return rect(0, terrace - 6, 2160, kerb - terrace + 30, fade(mix(BRICK, PLUM), TIMBER)) + joints + courses + pools


def notice_board(x):
    """The board without its posters, which are sprites of their own, since they can be taken."""
    return (line(f"M{x - 125} {terrace + 8}v-270M{x + 125} {terrace + 8}v-270", TIMBER, 16)
            + rect(x - 150, terrace - 265, 300, 165, WOOD, 4) + rect(x - 140, terrace - 255, 280, 145, dark(WOOD, 0.4))
            + path(f"M{x - 175} {terrace - 262}l26-42h298l26 42z", INK) + beam(x, terrace - 268, 190, 330)
            + circle(x, terrace - 264, 9, LAMP))


def workshop(x):
    return (house(x, terrace, 290, 420, PINE, "saw", lit=None, entrance=False)
            + window(x - 95, terrace - 310) + window(x + 95, terrace - 310, lit=False)
            + door(x, terrace, 160, 205, lit=True) + glow(x, terrace - 30, 90, RED, 0.5)
            + gear(x, terrace - 290, 62, teeth=12) + signboard(x, terrace - 290, "wrench", 42))


def picture_house(x):
    bulbs = "".join(glow(at, terrace - 228, 20) + circle(at, terrace - 228, 6, LAMP)
                    for at in spread(x - 135, x + 135, 11))
    return (house(x, terrace, 340, 400, BRICK, "dome", lit=None, entrance=False) + door(x, terrace, 160, 200, lit=True)
            + curtain(x - 112, terrace - 210, 78, 210) + curtain(x + 112, terrace - 210, 78, 210, flip=True)
            + rect(x - 155, terrace - 248, 310, 40, INK, 8) + bulbs + signboard(x, terrace - 320, "movie", 48, RED))


def booth(x, colour, emblem, hung, laid):
    """A stall whose wares hang from the awning and lie on the counter."""
    wares = "".join(line(f"M{at} -180v30", INK, 2) + item(key, at, -140, scale=0.3)
                    for key, at in zip(hung, spread(-90, 90, len(hung))))
    wares += "".join(item(key, at, -84, scale=0.4) for key, at in zip(laid, spread(-85, 85, len(laid))))
    return place(x, terrace + 14, stall(0, 0, 270, colour, wares), scale=1.15) + signboard(x, terrace - 282, emblem, 36,
                                                                                         colour)


def gateway(x):
    """The arch on the way to the lock."""
    stone = mix(IRON, PLUM)
    return (path(f"M{x - 110} {terrace}v-330h330v330h-60v-150a105 105 0 0 0-210 0v150z", stone)
            + rect(x - 122, terrace - 348, 350, 22, dark(stone), 3) + lantern(x + 55, terrace - 215))


scene.add(outdoors(scene, 520, EMBER, moon_at=(715, 165)), birds(1420, 160),
          paving())
scene.layer(house(70, terrace, 230, 430, dark(BLUE, 0.45), "mansard"), workshop(scene.x(0)),
            picture_house(scene.x(3.2)), gateway(2100))
scene.layer(notice_board(scene.x(-3.2)),
            booth(scene.x(-1.45), RED, "shop", ("hook_2", "bait_key", "hook_4", "trap_s"), ("tea", "oil", "gas_can", "alum")),
            booth(scene.x(1.45), VIOLET, "swap", ("trap_white", "trap_red", "trap_green"),
                  ("frog_small", "crab_middle", "frog_middle", "frog_gold")),
            barrel(1605, terrace + 26, 72), cat(1605, terrace - 46, 0.8, flip=True), plant(190, terrace + 24),
            sack(905, terrace + 40, 60), crate(1985, terrace + 40, 64),
            lantern_string((180, 215), (940, 215), 55, 8, PAPER_LANTERNS),
            lantern_string((1222, 215), (1635, 235), 35, 4, PAPER_LANTERNS),
            lantern_string((-20, 20), (1080, 10), 70, 7, PAPER_LANTERNS),
            lantern_string((1080, 10), (2180, 20), 60, 7, PAPER_LANTERNS))
scene.layer(*(rails(scene.course((x, -0.95), (x, -0.35))) for x in (0, 3.2)), trestle(main_line, 985))
scene.add(*(reflection(scene.x(x), 990, 90, 140) for x in (-3.2, -1.45, 1.45, 3.2)))
scene.layer(boat(1130, 1045, colour=RED), crate(1150, 1022, 44), sack(1100, 1022, 44), reeds(80, 1090, 150),
            reeds(2080, 1095, 170))
scene.vignette(0.3).save("backdrop")
# On the board at x = -3.2 - 0.39, -3.2 and -3.2 + 0.39, y = 0.49.
for key in ("poster_ferry", "poster_toys", "poster_pictures"):
    sprite(key, 140, 140, item(key, scale=0.82))
