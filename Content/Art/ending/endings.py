"""The two endings. Each keeps its upper middle clear for the closing words."""

from kit import *


def delivered():
    """The cart rolls home alone, and the lamps come on ahead of it."""
    scene, ground = Picture(1920, 1080), 790
    scene.add(outdoors(scene, 660, DAWN), glow(1560, 650, 420, PAPER, 0.5), birds(1380, 330, 6),
              clock_tower(300, 715, 470))
    dark_lamp = line(f"M130 {ground}v-220a24 24 0 0 1 48 0v8", INK, 7) + place(
        178, ground - 176, path("M-20-15 0-32l20 17h-6l-4 38h-20l-4-38z", INK))
    scene.layer(dark_lamp, *(lamp_post(x, ground) for x in (450, 770, 1090, 1410)), tree(1820, ground + 10, 420),
                line([(-4, ground - 60), (104, ground - 170)], WOOD, 5), lantern(108, ground - 148, 0.55))
    scene.layer(trestle([(-10, 810), (1930, 810)], 1030), beam(1170, 742, 420, 170, 90),
                place(1280, 810, cart(180, idle=0)))
    scene.add(reeds(80, 1090, 200), reeds(1850, 1090, 230))
    scene.vignette(0.3).save("delivered")


def home():
    """The depot's window is lit, and there are two cups."""
    scene, ground = Picture(1920, 1080), 860
    pane, sill = arch(1420, 760, 440, 380, fade(LAMP, PEACH)), 760
    driver = (arch(0, 0, 62, 76, NIGHT) + circle(0, -96, 25, INK) + line("M-17-73q17 8 34 0", BRASS, 9)
              + line("M-17-93q4 4 8 0M-1-93q4 4 8 0", LAMP, 2) + place(0, -97, HATS["cap"](TEAL), flip=True))
    indoors = (hanging_lamp(1420, 470, reach=300) + figure("yome", 1285, sill + 44, scale=1.75, holds="letter")
               + place(1555, sill, driver, scale=1.65) + rect(1200, sill - 26, 440, 26, WOOD)
               + item("tea", 1385, sill - 50, scale=0.46, flip=True) + item("tea", 1462, sill - 50, scale=0.46))
    scene.add(outdoors(scene, 700, MIDNIGHT, moon_at=(300, 220)), clock_tower(150, 755, 400, MIDNIGHT.distant(0.3)))
    scene.layer(lantern_string((-20, 520), (1060, 480), 90, 7), rect(1040, 280, 800, 580, fade(BRICK, dark(BRICK))),
                bricks(1040, 280, 800, 580, BRICK), roof(1440, 284, 800, "mansard"), glow(1420, 600, 620, LAMP, 0.6),
                arch(1420, sill, 472, 396, TIMBER), pane, clipped(pane, indoors), rect(1170, sill, 500, 20, TIMBER, 5),
                signboard(1115, 560, "letter", 44, RED), postbox(970, ground), cat(1750, ground, 1.2),
                item("frog_small", 1660, sill - 22, scale=0.45))
    scene.layer(trestle([(-10, 880), (1930, 880)], 1090), place(720, 880, cart(0, crewed=False)))
    scene.add(reeds(80, 1090, 200), fireflies(60, 820, 500, 200, 9))
    scene.vignette(0.35).save("home")


delivered()
home()
