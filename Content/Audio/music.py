"""Makes the music: PYTHONPATH=Tools/Sound python3 -B Content/Audio/music.py [name...]"""

from pathlib import Path

import studio
import tunes
from instruments import pluck, puff, ratchet, reed, scatter, tine, wood
from score import perform
from synth import RATE, cut, fade, flutter, full, gain, looped, mix, room, timeline, tone

LOUDNESS_DB, WINDOW_SECONDS = -19, 3.0


def lead(instrument, level=1.0, octave=0):
    """A part that plays the melody."""
    return lambda tune, tempo: gain(perform(tune.notes(), instrument, tempo, octave, instrument is reed), level)


def backing(instrument, figure, level, octave=0):
    """A part that plays a figure in every bar."""
    return lambda tune, tempo: gain(
        perform(tune.accompaniment(figure), instrument, tempo, octave, instrument is reed), level
    )


def play(tune, tempo, *parts):
    return mix(*(part(tune, tempo) for part in parts))


def stereo(sound):
    return [room(sound, 1.6, 0.3, size) for size in (1.0, 1.13)]


def loop(tune, tempo, *verses):
    """Plays the tune once for each list of parts, and joins the end to the start."""
    seconds = tune.bars() * tune.beats_per_bar * 60 / tempo
    whole = timeline(*((i * seconds, play(tune, tempo, *parts)) for i, parts in enumerate(verses)))
    return [looped(channel, len(verses) * seconds) for channel in stereo(whole)]


def once(sound):
    return [fade(channel[: len(sound)], 0.005, 1.0) for channel in stereo(sound)]


def music_box(tune, tempo, figure):
    """The key is wound, and the cylinder turns once."""
    comb = full(play(tune, tempo, lead(tine), backing(tine, figure, 0.4, octave=1)))
    return timeline((0.02, ratchet(5, 0.07), 0.2), (0.7, comb))


def bent(sound):
    """Played from a warped, scratched cylinder: the pitch wanders, and every turn ticks."""
    seconds = len(sound) / RATE
    wander = gain(tone([0.7, 1.6, 0.5, 2.2], seconds), [0, 300, 500, 250, 0])
    warped = [sound[int(i + offset) % len(sound)] for i, offset in enumerate(wander)]
    scratches = scatter(lambda pitch: puff(pitch, 0.05), round(seconds * 5), seconds - 1, 900, 3200)
    return cut(mix(flutter(full(warped), [5, 9, 4, 12], 0.5), gain(scratches, 0.3)), seconds)


def organ(beats, level=0.09):
    return backing(reed, tunes.held(beats), level)


def tick(pitch):
    return wood(pitch, 0.07)


WALTZ = [backing(pluck, tunes.WALTZ_BASS, 0.55), backing(reed, tunes.WALTZ_CHORDS, 0.1)]
MARCH = [backing(pluck, tunes.MARCH_BASS, 0.55), backing(reed, tunes.MARCH_CHORDS, 0.1)]
RIPPLE_3 = [organ(3), backing(pluck, tunes.RIPPLE_3, 0.3)]
RIPPLE_4 = [organ(4), backing(pluck, tunes.RIPPLE_4, 0.3)]
ROWING = [organ(6, 0.06), backing(pluck, tunes.ROWING, 0.33)]
CLOCKWORK = [organ(4), backing(tick, [(0, [3], 1), (1, [1], 1), (2, [3], 1), (3, [1], 1)], 0.25, octave=1)]
BOX, REED, LOW_REED = lead(tine), lead(reed, 0.42), lead(reed, 0.42, octave=-1)

MUSIC = {
    "title": lambda: loop(tunes.NIGHT_POST, 104, [BOX, *RIPPLE_3], [LOW_REED, lead(tine, 0.5), *WALTZ]),
    "depot": lambda: loop(tunes.SORTING_DESK, 80, [BOX, *RIPPLE_4]),
    "town": lambda: loop(tunes.STILTS, 112, [BOX, *WALTZ], [LOW_REED, *RIPPLE_3], [REED, lead(tine, 0.3), *WALTZ]),
    "water": lambda: loop(tunes.SLACK_WATER, 132, [BOX, *ROWING], [LOW_REED, *ROWING]),
    "tower": lambda: loop(tunes.ESCAPEMENT, 90, [BOX, *CLOCKWORK]),
    "works": lambda: loop(tunes.VATS, 100, [LOW_REED, *MARCH], [BOX, *CLOCKWORK]),
    "ending_letter": lambda: loop(tunes.FAR_BANK_ALONE, 68, [BOX, organ(4)]),
    "ending_home": lambda: loop(tunes.FAR_BANK, 80, [LOW_REED, lead(tine, 0.5), *RIPPLE_4]),
}

MUSIC_BOX = {
    "box_lullaby": lambda: once(music_box(tunes.LULLABY, 104, tunes.RIPPLE_3)),
    "box_waltz": lambda: once(music_box(tunes.MATINEE, 150, tunes.WALTZ_BASS + tunes.WALTZ_CHORDS)),
    "box_rain": lambda: once(music_box(tunes.RAIN, 108, tunes.RIPPLE_4)),
    "box_noise": lambda: once(bent(music_box(tunes.TIN_FROG, 176, tunes.RIPPLE_4))),
}

if __name__ == "__main__":
    for name, recipe in studio.chosen(MUSIC | MUSIC_BOX):
        path = Path(__file__).parent / ("Music" if name in MUSIC else "MusicBox") / f"{name}.ogg"
        studio.write(path, studio.levelled(recipe(), LOUDNESS_DB, WINDOW_SECONDS), WINDOW_SECONDS, quality=2)
