"""Pictures for the items that have information pages of their own, and the music box at play."""

from kit import *


def back_of_letter():
    """Sealed with a drop of lamp wax, by someone with sooty fingers."""
    prints = "".join(ellipse(x, y, 13, 18, INK, opacity=0.16) for x, y in ((150, 70), (182, 52), (210, 62)))
    return (airmail(576, 384) + line("M-270-174 0 30 270-174M-270 174-70-22M270 174 70-22", dark(PAPER, 0.25), 3) + prints
            + star(0, 26, 48, BRASS, 14, 0.86) + circle(0, 26, 34, dark(BRASS, 0.2)) + lantern(0, 30, 0.8))


def front_of_letter():
    rng = chance("address")
    address = "".join(line(f"M-200 {y}" + "q7-22 12-7t12 7" * loops, BLUE, 4, opacity=faded)
                      for y, loops, faded in ((0, 9, 0.3), (56, 12, 0.2), (112, 7, 0.12)))
    runs = "".join(line(f"M{x} {rng.uniform(-6, 50):.0f}v{rng.uniform(50, 110):.0f}", BLUE, rng.uniform(5, 13),
                        opacity=0.16) for x in spread(-190, 70, 9))
    stamp = perforated(96, 112, TEAL) + plate(72, 88, NIGHT, 2) + lantern(0, 8, 0.9)
    return (airmail(576, 384) + address + ellipse(-60, 50, 180, 88, radial((BLUE, 0.3), (BLUE, 0))) + runs
            + place(196, -100, stamp, turn=4) + postmark(110, -84, 46, opacity=0.4))


sprite("letter_front", 620, 430, lifted(front_of_letter()))
sprite("letter_back", 620, 430, lifted(back_of_letter()))
sprite("music_box", 600, 600, glow(0, 0, 300, LAMP, 0.5), lifted(item("music_box", scale=3.6)))
sprite("rain_cylinder", 460, 400, lifted(item("cylinder_rain", scale=3)))
