"""The marks that show what can be tapped on a stage."""

from kit import *

ARROW = path("M-7 19V-1h-12L0-22 19-1H7v20z", RED, stroke=RED, stroke_width=2, stroke_linejoin="round")
HEADINGS = {"up": 0, "up_right": 45, "right": 90, "down_right": 135, "down": 180, "left": 270}
DEEDS = ("talk", "look", "use", "fish", "trap", "feed", "movie", "back", "gas", "rest", "save", "music", "ship", "letter",
         "help")

for heading, turn in HEADINGS.items():
    sprite("arrow_" + heading, 100, 100, round_stamp(place(0, 0, ARROW, turn=turn)))
for deed in DEEDS:
    sprite(deed, 100, 100, round_stamp(place(0, 0, glyph(deed, dark(TEAL), 6), scale=0.74), colour=TEAL))
sprite("sparkle", 100, 100, glow(0, 0, 50, LAMP, 0.9), star(0, 0, 34, LAMP, 4, 0.22), star(0, 0, 18, WHITE, 4, 0.3),
       star(25, -24, 10, PAPER, 4, 0.3), star(-23, 22, 7, PAPER, 4, 0.3))
