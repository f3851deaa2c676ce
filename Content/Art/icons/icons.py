"""The icon of every item, and the face of every speaker."""

from kit import *

for key, drawing in ITEMS.items():
    sprite(key, 160, 160, lifted(drawing, height=2.5))
for name in SPEAKERS:
    sprite("face_" + name, 160, 160, portrait(name))
