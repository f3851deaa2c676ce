"""The game's colours, and the moods of its sky."""

from typing import NamedTuple

INK, NIGHT, PLUM, ROSE, PEACH = "#171a2e", "#262b4d", "#54406b", "#b8687a", "#f0a27a"
LAMP, PAPER, TEAL, RED, BRASS = "#ffd98a", "#f4ead2", "#3f8f8b", "#d2493f", "#c79a4b"
WHITE, WOOD, TIMBER, IRON = "#ffffff", "#8a5a48", "#3d2b3d", "#5d6485"
MOSS, BLUE, VIOLET, BRICK, PINE = "#7fa35b", "#4f74b3", "#8b62a8", "#84495a", "#2f5563"


def mix(first, second, amount=0.5):
    """The colour that lies `amount` of the way from the first to the second."""
    pairs = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def dark(colour, amount=0.25):
    return mix(colour, INK, amount)


def pale(colour, amount=0.25):
    return mix(colour, PAPER, amount)


class Mood(NamedTuple):
    """The light of a place."""

    sky: tuple  # From the zenith to the horizon.
    water: tuple  # From the horizon to the viewer.
    haze: str  # What far things fade into.

    def distant(self, distance):
        """The colour of a shape between the viewer (0) and the horizon (1)."""
        return mix(NIGHT, self.haze, distance)


DUSK = Mood((NIGHT, PLUM, ROSE, PEACH), ("#d9957f", "#5a5678", "#1b2742"), "#96617f")
EMBER = Mood(("#33254a", "#7c3d5c", "#d8664f", "#ffc27d"), ("#f0a070", "#74475f", "#231d38"), "#b85f60")
MIDNIGHT = Mood((INK, NIGHT, "#3a4478", "#7672a3"), ("#62649a", "#2c3560", "#12172c"), "#50548a")
MIST = Mood(("#1d2c48", "#2c5568", "#5f9c96", "#e0d8ac"), ("#a9c2a5", "#376672", "#15263a"), "#5f918f")
FUMES = Mood(("#211c40", "#503478", "#a8559a", "#f5a9a0"), ("#d985a4", "#40587e", "#17263f"), "#94599a")
DAWN = Mood(("#45578f", "#9a7fa8", "#f2ab92", "#ffe6ad"), ("#ffd9a0", "#9585a6", "#344370"), "#c7929c")
