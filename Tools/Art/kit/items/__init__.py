"""A drawing for every key of the item catalogue, each within about 136 units around (0, 0)."""

from ..creatures import CREATURES
from ..shapes import place
from .goods import GOODS
from .papers import PAPERS
from .parts import PARTS
from .tackle import TACKLE

ITEMS = {**PAPERS, **GOODS, **TACKLE, **CREATURES, **PARTS}


def item(key, x=0, y=0, **placing):
    """An item, placed by its centre. `placing` may be `scale`, `turn` and `flip`."""
    return place(x, y, ITEMS[key], **placing)
