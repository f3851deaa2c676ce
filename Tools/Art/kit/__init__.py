"""The cut-paper kit from which every picture of the game is composed. See docs/art.md."""

from .cart import cart
from .cast import CAST, LODGERS, SPEAKERS, figure, portrait
from .creatures import *
from .glyphs import *
from .interior import *
from .items import ITEMS, item
from .landscape import *
from .palette import *
from .people import *
from .picture import *
from .props import *
from .railway import *
from .shapes import *
from .stationery import *
from .town import *
from .works import *
