"""The Yome's dish, the frames in which she eats, and the heart of her meter."""

from kit import *

sprite("dish", 130, 90, lifted(line("M-26-2l8-38M26-2l-8-38", TIMBER, 8), rect(-38, -48, 76, 11, WOOD, 4),
                               path("M-46-70q6 22 28 22h36q22 0 28-22z", PAPER), ellipse(0, -70, 46, 8, dark(PAPER, 0.2)),
                               line("M-36-58h72", TEAL, 4), height=2), pivot=FOOT)

for frame, (squash, spread_out) in enumerate(((0.93, 26), (1.03, 44)), 1):
    crumbs = "".join(gear(*polar(14, -96, spread_out, angle), 6, BRASS, 6) for angle in (50, 100, 150))
    sprite(f"eat_{frame}", 240, 260, ellipse(0, -4, 42, 4, INK, opacity=0.3),
           lifted(group(figure("yome", 0, -2), transform=f"scale({2 - squash} {squash})"), height=2), crumbs, pivot=FOOT)

sprite("heart", 128, 128, path("M0 56C-84 2-58-52-28-52q20 0 28 20 8-20 28-20C58-52 84 2 0 56z", ROSE, stroke=BRASS, stroke_width=4))
