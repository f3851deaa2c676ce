"""A large portrait of everybody in the story."""

from kit import *

for name in NAMES:
    sprite(name, 320, 320, place(0, 0, portrait(name), scale=2))
