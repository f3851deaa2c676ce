"""The cart in sixteen directions: 01 faces the viewer, 05 left, 09 away and 13 right."""

from kit import *

WIDTH, HEIGHT, BELOW_RAIL = 360, 300, 60

for index in range(16):
    for suffix, idle in (("", None), ("_a", 0), ("_b", 1)):
        sprite(f"{index + 1:02}{suffix}", WIDTH, HEIGHT, cart(90 + index * 22.5, idle),
               pivot=(0.5, BELOW_RAIL / HEIGHT))
