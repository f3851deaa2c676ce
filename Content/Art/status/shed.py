"""The shed in which the status panel shows the cart."""

from kit import *

RAIL = 226

ground = plate(1312, 592, fade(NIGHT, PLUM), 16)
planks = line("".join(f"M{x} -296V{RAIL}" for x in range(-616, 656, 88)), INK, 3, opacity=0.2)
sprite("shed", 1312, 592,
       clipped(ground, ground, planks, glow(0, -20, 560, PEACH, 0.4), rect(-656, RAIL, 1312, 70, TIMBER),
               rect(-656, RAIL, 1312, 10, BRASS), crate(-540, RAIL, 120), barrel(550, RAIL, 140),
               shelf(520, -110, 200), gear(-540, -140, 54), gear(-466, -70, 34, IRON)),
       outline(1312, 592, BRASS, 3, 15, 1.5))
