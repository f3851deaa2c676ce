"""Makes the files that the sound and movie tests play: PYTHONPATH=Tools/Sound python3 -B <this file>"""

from pathlib import Path

import film
import studio
from synth import gain, tone

FOLDER = Path(__file__).parent


def lights(time):
    """Red, green and blue for a second each, over a white lower half."""
    colour = ("red", "lime", "blue")[int(time)]
    halves = f'<path d="M0 0h4v1.5H0z" fill="{colour}"/><path d="M0 1.5h4V3H0z" fill="white"/>'
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 3">{halves}</svg>'


studio.write(FOLDER / "hum.ogg", [gain(tone(300, 0.5), 0.5)], window=0.1, quality=8)
film.shoot(FOLDER / "lights.ogv", 3, lights, tone(300, 3))
