"""Every item as a commemorative stamp."""

from kit import *
from kit.items import GOODS, PARTS, TACKLE

SIZE, FIELD = 640, 560


def mood_of(key):
    families = ((CREATURES, MIST), (TACKLE, MIDNIGHT), (PARTS, FUMES), (GOODS, DUSK))
    return next((mood for family, mood in families if key in family), EMBER)


def setting(mood):
    """The town, dimmed, under a halo."""
    field = Picture(FIELD, FIELD)
    rays = "".join(polygon([(280, 260), polar(280, 260, 440, angle), polar(280, 260, 440, angle + 7.5)], PAPER)
                   for angle in range(0, 360, 15))
    return place(-FIELD / 2, -FIELD / 2, sky(field, 500, mood), stars(field, 300, 30), group(rays, opacity=0.04),
                 water(field, 500, mood), skyline(field, 508, mood, 0.4, 0.55),
                 rect(0, 0, FIELD, FIELD, INK, opacity=0.3),
                 glow(280, 260, 400, LAMP, 0.65))


for key in ITEMS:
    sprite(key, SIZE, SIZE, perforated(SIZE, SIZE, pitch=32),
           clipped(plate(FIELD, FIELD, INK, 8), setting(mood_of(key))), outline(FIELD, FIELD, BRASS, 2.5, 4, 14),
           outline(FIELD, FIELD, BRASS, 2, 12, -8), item(key, 0, -20, scale=2.9))
