"""Makes the movies: PYTHONPATH=Tools/Art:Tools/Sound:Content/Audio python3 -B Content/Movies/movies.py [name...]"""

from pathlib import Path

import film
import plays
import soundtracks
import studio

# Name: (seconds, the picture at a time, the sound track for a length).
MOVIES = {
    "opening": (6, plays.arrival, soundtracks.arrival),
    "newsreel": (15, plays.newsreel, soundtracks.newsreel),
    "YAN_01": (28, plays.lamps_in_static, soundtracks.lamps_in_static),
    "YAN_02": (52, plays.marching_frogs, soundtracks.marching_frogs),
    "YAN_DR": (12, plays.melting_clock, soundtracks.melting_clock),
}

# The others are old film, and may look it.
QUALITY = {"opening": 9}

if __name__ == "__main__":
    for name, (seconds, play, soundtrack) in studio.chosen(MOVIES):
        film.shoot(Path(__file__).parent / f"{name}.ogv", seconds, play, soundtrack(seconds), QUALITY.get(name, 4))
