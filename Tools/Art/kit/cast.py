"""The people of the story, each drawn around the feet, and their portraits."""

from .creatures import CREATURES, winding_key
from .palette import *
from .people import *
from .shapes import *

_GINGER = "#c4693f"
_SKEIN = ring(4, 20, 14, BLUE, 9) + line("M-8-2H0", BLUE, 13) + circle(0, 0, 7.5, BLUE)
_REEL = circle(10, -10, 21, IRON) + "".join(circle(*polar(10, -10, 12, i * 72), 4.5, INK) for i in range(5))

# The arguments of `person` for everybody but the frog.
CAST = {
    "postmaster": dict(build="stout", coat=BLUE, hat="peaked", hat_colour=BLUE, hair="bald", hair_colour=PAPER,
                       face=["whiskers"], holds="letter"),
    "attendant": dict(coat=BRASS, scarf=RED, hat="cap", hat_colour=RED, skin=BROWN, hair="curls", hair_colour=INK,
                      holds="wrench"),
    "sweeper": dict(build="bent", coat=MOSS, hat="straw", hat_colour=BRASS, skin=TAN, hair_colour=GREY, holds="broom"),
    "lock_keeper": dict(build="stout", coat=TEAL, hat="beanie", hat_colour=RED, hair_colour=_GINGER, face=["beard"],
                        holds="lantern"),
    "grocer": dict(build="stout", coat=RED, apron=PAPER, hat="kerchief", hat_colour=TEAL, skin=TAN, holds="basket"),
    "collector": dict(build="tall", coat=VIOLET, scarf=PAPER, hat="top", hat_colour=NIGHT,
                      face=["monocle", "moustache"],
                      holds="cane"),
    "mechanic": dict(coat=pale(IRON, 0.1), apron=WOOD, scarf=RED, hat="goggles", hat_colour=WOOD, hair="bun",
                     hair_colour=_GINGER, holds="wrench"),
    "yome": dict(build="small", coat=ROSE, scarf=LAMP, hat="hood", hat_colour=ROSE, hair_colour=INK, holds="pole"),
    "projectionist": dict(build="tall", coat=BRICK, scarf=BRASS, hat="beret", hat_colour=RED, skin=TAN, hair="bob",
                          hair_colour=INK, face=["glasses"], holds=_REEL),
    "angler": dict(build="bent", coat=mix(BRASS, LAMP), hat="souwester", hat_colour=MOSS, hair_colour=GREY,
                   face=["pipe"], holds="umbrella"),
    "clock_keeper": dict(build="tall", coat=PINE, scarf=BRASS, hair="bald", hair_colour=PAPER,
                         face=["beard", "glasses"],
                         holds=winding_key(0, 14, 0.9, 12)),
    "landlady": dict(build="gown", coat=VIOLET, scarf=PEACH, skin=BROWN, hair="bun", hair_colour=GREY, holds="book"),
    "dyer": dict(coat=BLUE, apron=PAPER, hat="kerchief", hat_colour=VIOLET, hair="long", hands=BLUE, holds=_SKEIN),
    "ferryman": dict(build="tall", coat=mix(NIGHT, BLUE), scarf=RED, hat="peaked", hat_colour=PAPER, skin=BROWN,
                     hair_colour=GREY, face=["beard"], holds="oar"),
    "child": dict(build="small", coat=mix(BRASS, LAMP), scarf=TEAL, skin=TAN, hair="plaits", scale=0.9),
    "odile": dict(build="gown", coat=TEAL, apron=PEACH, scarf=RED, hair="curls", hair_colour=PAPER, face=["glasses"],
                  holds=place(8, -17, CREATURES["frog_small"], scale=0.32)),
    "rain_collector": dict(coat=TEAL, hat="souwester", hat_colour=LAMP, skin=TAN, holds="umbrella"),
    "sleepwalker": dict(build="gown", coat=pale(BLUE, 0.6), hat="beanie", hat_colour=BLUE, hair="long",
                        hair_colour=BRASS, asleep=True, holds="lantern"),
    "admirer": dict(build="bent", coat=RED, scarf=PAPER, skin=BROWN, hair="bald", hair_colour=PAPER,
                    face=["moustache"], holds="letter"),
    "bore": dict(build="stout", coat=IRON, hat="bowler", hat_colour=TIMBER, face=["glasses"], holds="book"),
}
LODGERS = ("rain_collector", "sleepwalker", "admirer", "bore")
SPEAKERS = (*(name for name in CAST if name not in LODGERS), "frog")


def figure(name, x=0, y=0, **changes):
    """One of SPEAKERS or LODGERS. `changes` are arguments of `person`; the frog takes only `scale` and `flip`."""
    if name == "frog":
        return place(x, y, place(0, -58, CREATURES["frog_porter"]), **changes)
    return person(x, y, **{**CAST[name], **changes})


def portrait(name):
    """Head and shoulders in a brass locket of radius 78."""
    if name == "frog":
        sitter, coat = place(0, 24, CREATURES["frog_porter"], scale=1.2), TEAL
    else:
        build, coat = CAST[name].get("build", "plain"), CAST[name]["coat"]
        sitter = figure(name, -14 * (build == "bent"), (BUILDS[build][2] + 21) * 1.55, scale=1.55, holds=None)
    ground = circle(0, 0, 72, fade(mix(PLUM, coat, 0.3), mix(PEACH, coat, 0.2)))
    return circle(0, 0, 78, BRASS) + ground + clipped(ground, lifted(sitter, height=2)) + ring(0, 0, 72, LAMP, 1.5)
