"""Every speaker of the story, standing."""

from kit import *

for name in SPEAKERS:
    sprite(name, 240, 260, ellipse(0, -4, 42, 4, INK, opacity=0.3), lifted(figure(name, 0, -2), height=2), pivot=FOOT)
