"""The bag's luggage tags, which are its tabs, and the paper of its rows."""

from kit import *

for name, paper in (("tag", mix(PAPER, BRASS, 0.45)), ("tag_selected", LAMP)):
    sprite(name, 290, 92, path("M-139-44H104l34 26v36l-34 26H-139q-6 0-6-6v-76q0-6 6-6z", paper),
           ring(112, 0, 10, RED, 5), circle(112, 0, 7, INK), line("M112 0q16-10 32-3", PAPER, 4))

sprite("row_own", 400, 112, plate(400, 112, PAPER, 10), rect(-194, -50, 116, 100, mix(NIGHT, IRON, 0.35), 7),
       border=(130, 20, 170, 20))
sprite("row_shop", 400, 112, plate(400, 112, pale(LAMP, 0.55), 10), rect(-194, -50, 116, 100, dark(TEAL, 0.4), 7),
       place(118, 0, perforated(144, 80, WHITE), outline(144, 80, TEAL, 1.5, 2, 9)), border=(130, 20, 170, 20))
