"""The rosette that stands for an achievement, and for a reward that is only an honour."""

from kit import *

sprite("rosette", 128, 128, mirrored(path("M4 10 22 62l9-15 17 3L28 2z", PAPER)), star(0, -12, 48, RED, 16, 0.84),
       circle(0, -12, 33, BRASS), circle(0, -12, 28, LAMP), star(0, -12, 21, RED))
