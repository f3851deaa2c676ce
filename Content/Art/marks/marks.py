"""The marks that show what can be tapped on a stage."""

from kit import *

ARROW = path("M-7 19V-1h-12L0-22 19-1H7v20z", RED, stroke=RED, stroke_width=2, stroke_linejoin="round")
HEADINGS = ("up", "up_right", "right", "down_right", "down", "down_left", "left", "up_left")
DEEDS = ("talk", "look", "use", "pickup", "fish", "trap", "feed", "movie", "door", "back", "shop", "gas", "wrench",
         "rest", "save", "music", "ship", "letter", "help", "swap")

for index, heading in enumerate(HEADINGS):
    sprite("arrow_" + heading, 100, 100, round_stamp(place(0, 0, ARROW, turn=index * 45)))
for deed in DEEDS:
    sprite(deed, 100, 100, round_stamp(place(0, 0, glyph(deed, dark(TEAL), 6), scale=0.74), colour=TEAL))
sprite("sparkle", 100, 100, glow(0, 0, 50, LAMP, 0.9), star(0, 0, 34, LAMP, 4, 0.22), star(0, 0, 18, WHITE, 4, 0.3),
       star(25, -24, 10, PAPER, 4, 0.3), star(-23, 22, 7, PAPER, 4, 0.3))
sprite("puff", 96, 96, circle(-16, 8, 24, PAPER), circle(16, 10, 22, PAPER), circle(0, -10, 27, PAPER))
