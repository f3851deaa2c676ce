"""The workshop: a cart on a chain hoist, lit by the forge. The stops lie at x = -1.9 and 0."""

from kit import *

scene = Picture()
track = scene.course((-3.3, -0.7), (0.95, -0.7))
ground = scene.y(-0.45)
FIRE = mix(RED, LAMP, 0.45)


def chain(x, top, bottom):
    return line(f"M{x} {top}V{bottom}", INK, 9, stroke_dasharray="9 11") + line(f"M{x} {top}V{bottom}", IRON, 3)


def forge(x):
    stone = dark(BRICK, 0.3)
    flames = "".join(path(f"M{dx - 22} -70q-6-{high * 0.5} 22-{high}q28 {high * 0.5} 22 {high}z", colour)
                     for dx, high, colour in ((-32, 70, RED), (30, 80, RED), (0, 100, FIRE), (0, 56, LAMP)))
    return place(x, ground, path(f"M-135-290l85-110V{-ground}H50V-400l85 110z", dark(IRON, 0.45)),
                 rect(-125, -290, 250, 290, stone), bricks(-125, -290, 250, 290, dark(stone, 0.3)),
                 rect(-142, -302, 284, 22, INK, 4), arch(0, -64, 160, 180, INK), glow(0, -100, 110, FIRE, 0.9), flames,
                 rect(-100, -72, 200, 16, IRON, 3), meter(0, -350, 24, 70))


def tool_board(x, y):
    spanners = "".join(place(dx, -8, glyph("wrench", pale(IRON, 0.35), 6), scale=size, turn=-45)
                       for dx, size in ((-80, 1.3), (-30, 1.1), (14, 0.9)))
    return place(x, y, plate(250, 160, dark(WOOD, 0.2), 6), outline(250, 160, TIMBER, 7, 6), spanners,
                 gear(76, -28, 28), gear(70, 36, 22, ROSE, 8))


def wheel(x, y, radius=38):
    return circle(x, y, radius, INK) + valve(x, y, radius * 0.75, BRASS)


def anvil(x, y):
    return place(x, y, rect(-36, -44, 72, 44, WOOD, 4), path("M-30-44l12-22q-44-2-58-28H56v16L20-66l12 22z", INK))


scene.add(room(scene, ground, mix(PLUM, BRICK, 0.35), "bricks"), view_window(330, 400, 190, 240, EMBER))
scene.layer(pipe([(0, 130), (150, 130), (150, 250), (0, 250)], 18), arch(60, ground, 220, 340, INK),
            tool_board(960, 330), shelf(330, 490, 220, ("bottle", "parcel")), forge(1270),
            rect(440, 70, 480, 22, INK, 4), gear(660, 92, 44), gear(722, 74, 26, IRON, 8))
scene.add(glow(1270, ground - 110, 560, FIRE, 0.45), glow(50, ground - 120, 190, PEACH, 0.35))
scene.layer(table(990, ground + 14, 230, 100), item("tea", 930, ground - 114, scale=0.42),
            item("rivets", 1040, ground - 116, scale=0.45), wheel(470, ground - 26), wheel(520, ground - 18, 30),
            barrel(250, ground + 10, 96, IRON))
scene.layer(rails(track), buffer_stop(scene.x(0.9), scene.y(-0.7)))
scene.layer(anvil(1310, 900), crate(110, 1010, 130), wheel(230, 972), gear(1150, 1040, 70, dark(BRASS, 0.5)),
            barrel(1390, 1080, 150))
scene.vignette().save("backdrop")

sprite("hoist", 360, 400, chain(0, 0, 110), line("M-84 270 0 120l84 150", INK, 6), ring(0, 116, 12, BRASS, 6),
       lifted(place(0, 340, clipped(rect(-150, -200, 300, 215, INK), cart(crewed=False)), turn=-4)), pivot=(0.5, 1))
sprite("firelight", 700, 700, glow(0, 0, 350, FIRE, 0.55))
