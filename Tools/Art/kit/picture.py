"""Pictures, and how they are written to the folder that the content build gives a recipe."""

import re
import sys
from pathlib import Path

from .palette import INK
from .shapes import DEFINITIONS, element, lifted, place, radial, rect

UNIT = 225  # Canvas units to a world unit.
CENTRE, FOOT, TOP = (0.5, 0.5), (0.5, 0), (0.5, 1)


class Picture:
    """A sheet measured in canvas units from its upper left. By default it is the size of a stage's view.

    `pivot` counts from the lower left, 0 to 1. `border` is (left, bottom, right, top), for nine-slicing.
    """

    def __init__(self, width=1440, height=1080, pivot=CENTRE, border=None):
        self.width, self.height, self.pivot, self.border = width, height, pivot, border
        self.parts = []

    def x(self, world_x):
        return self.width * self.pivot[0] + world_x * UNIT

    def y(self, world_y):
        return self.height * (1 - self.pivot[1]) - world_y * UNIT

    def at(self, world_x, world_y):
        """Where a world position (y up) falls when the picture's pivot stands at the origin."""
        return self.x(world_x), self.y(world_y)

    def course(self, *world_points):
        return [self.at(*point) for point in world_points]

    def add(self, *parts):
        """Draws the parts flat, over what is there."""
        self.parts += parts
        return self

    def layer(self, *parts, height=5):
        """Draws the parts as one sheet with a soft shadow. Each costs a blur: keep to three or four."""
        return self.add(lifted(*parts, height=height))

    def vignette(self, strength=0.4):
        """Darkens the corners, which draws the eye to the lamps."""
        shade = radial((INK, 0), (INK, strength), offsets=(0.55, 1))
        return self.add(rect(-self.width * 0.2, -self.height * 0.2, self.width * 1.4, self.height * 1.4, shade))

    def svg(self):
        body = "\n".join(self.parts)
        used = "".join(DEFINITIONS[name] for name in sorted(set(re.findall(r"url\(#(\w+)\)", body))))
        return element("svg", f"\n<defs>{used}</defs>\n{body}\n", xmlns="http://www.w3.org/2000/svg",
                       width=self.width, height=self.height, viewBox=f"0 0 {self.width} {self.height}",
                       data_pivot="{:g} {:g}".format(*self.pivot),
                       data_border=self.border and " ".join(map(str, self.border)))

    def save(self, name):
        Path(sys.argv[1], f"{name}.svg").write_text(self.svg() + "\n", encoding="utf-8")


def sprite(name, width, height, *parts, pivot=CENTRE, border=None):
    """Saves parts that were drawn around (0, 0), which becomes the pivot. One number is a border all round."""
    picture = Picture(width, height, pivot, (border,) * 4 if isinstance(border, int) else border)
    picture.add(place(*picture.at(0, 0), *parts)).save(name)
