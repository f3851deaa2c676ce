"""What a press leaves of the cart: a commemorative issue."""

from kit import *

scene = Picture()

picture = rect(-290, -200, 580, 400, fade(*DUSK.sky))
stamp = (perforated(672, 480, pitch=32) + picture + moon(190, -120, 34) + rect(-290, 150, 580, 50, TIMBER)
         + clipped(picture, place(0, 156, cart(), scale=1.85))
         + place(250, 130, postmark(0, 0, opacity=0.55), scale=2.2))

scene.add(rect(0, 0, 1440, 1080, fade(INK, dark(IRON, 0.45))), glow(720, 560, 760, RED, 0.55))
scene.layer(rect(170, 190, 1100, 740, dark(IRON, 0.2), 24), rivets(220, 1220, 236, 100), hazard(170, 870, 1100, 60),
            height=12)
scene.layer(place(720, 550, stamp, turn=-6), gear(270, 760, 44), gear(1190, 380, 30, turn=20),
            envelope(1160, 770, 120, 18))
scene.vignette(0.55).save("backdrop")

sprite("ram", 1200, 1100, rect(-580, -1100, 1160, 1070, fade(INK, dark(IRON, 0.3))), rivets(-520, 520, -150, 104),
       hazard(-580, -110, 1160, 80), rect(-596, -34, 1192, 34, INK, 8), pivot=FOOT)
