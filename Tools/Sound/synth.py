"""A small synthesiser. A sound is a list of samples from -1 to 1, and every function returns a new one.

Where a frequency is asked for, a list of frequencies glides through them, evenly spaced over the sound.
"""

import math
import operator
import random
from itertools import accumulate

RATE = 32000
TAU = 2 * math.pi


def samples(seconds):
    return round(seconds * RATE)


def curve(points, count):
    """`count` values that pass through evenly spaced points, or stay at a single number."""
    if not isinstance(points, list):
        return [points] * count
    places = (i * (len(points) - 1) / count for i in range(count))
    return [points[int(x)] + (points[int(x) + 1] - points[int(x)]) * (x % 1) for x in places]


def tone(frequency, seconds, harmonics=(1,)):
    """A periodic wave, given the strength of each harmonic. Those too high for the sample rate are left out."""
    frequencies = curve(frequency, samples(seconds))
    phases = list(accumulate(TAU * f / RATE for f in frequencies))
    audible = harmonics[: int(0.45 * RATE / max(frequencies))]
    return mix(*([strength * math.sin(n * p) for p in phases] for n, strength in enumerate(audible, 1)))


def noise(seconds, seed=0):
    generator = random.Random(seed)
    return [2 * generator.random() - 1 for _ in range(samples(seconds))]


def band(sound, frequency, sharpness=2.0):
    """Keeps what lies around a frequency: a state-variable filter, stable while it sweeps."""
    kept, first, second = [], 0.0, 0.0
    for x, f in zip(sound, curve(frequency, len(sound))):
        g = math.tan(math.pi * f / RATE)
        middle = (first + g * (x - second)) / (1 + g * (g + 1 / sharpness))
        first, second = 2 * middle - first, second + 2 * g * middle
        kept.append(middle / sharpness)
    return kept


def muffle(sound, frequency):
    """Rolls off what lies above a frequency."""
    follow = 1 - math.exp(-TAU * frequency / RATE)
    return list(accumulate(sound, lambda level, x: level + follow * (x - level), initial=0.0))[1:]


def gain(sound, level):
    """Scales by a number, or by a curve through a list of them."""
    return list(map(operator.mul, sound, curve(level, len(sound))))


def peak(sound):
    return max(map(abs, sound))


def full(sound):
    """Scaled to peak at 1, so that unlike sounds can be balanced by plain numbers."""
    return gain(sound, 1 / peak(sound))


def fade(sound, rise, fall):
    """Eases in from silence and out to it, over so many seconds each."""
    faded = list(sound)
    for count, place in ((samples(rise), lambda i: i), (samples(fall), lambda i: -1 - i)):
        for i in range(min(count, len(faded))):
            faded[place(i)] *= math.sin(0.5 * math.pi * i / count) ** 2
    return faded


def struck(sound, rise=0.002):
    """Starts at once and dies away over its length."""
    fall = -6 / len(sound)
    return fade([x * math.exp(fall * i) for i, x in enumerate(sound)], rise, 0.01)


def flutter(sound, per_second, depth=1.0):
    """Pulses in loudness."""
    return [x * (1 - depth * (0.5 + 0.5 * wave)) for x, wave in zip(sound, tone(per_second, len(sound) / RATE))]


def timeline(*cues):
    """Adds up cues of (seconds, sound) or (seconds, sound, level)."""
    track = [0.0] * max(samples(start) + len(sound) for start, sound, *_ in cues)
    for start, sound, *level in cues:
        span = slice(samples(start), samples(start) + len(sound))
        track[span] = map(operator.add, track[span], gain(sound, *level) if level else sound)
    return track


def mix(*sounds):
    return timeline(*((0, sound) for sound in sounds))


def repeat(sound, times, interval):
    return timeline(*((i * interval, sound) for i in range(times)))


def cut(sound, seconds):
    """Exactly so long: shortened, or padded with silence."""
    return (sound + [0.0] * samples(seconds))[: samples(seconds)]


def looped(sound, seconds):
    """Folds whatever rings on past `seconds` back onto the start, so that the end runs into the beginning."""
    length = samples(seconds)
    return cut(mix(*(sound[start : start + length] for start in range(0, len(sound), length))), seconds)


def _echoes(sound, delay, feedback):
    length = samples(delay)
    echoed = [0.0] * length
    for start in range(0, len(sound) - length, length):
        echoed += [x + feedback * y for x, y in zip(sound[start : start + length], echoed[-length:])]
    return echoed[: len(sound)]


def room(sound, seconds=1.2, wet=0.25, size=1.0):
    """Adds a soft reverberation that lasts `seconds`. Two sizes of one room make a stereo pair."""
    padded = muffle(sound, 2500) + [0.0] * samples(seconds)
    delays = [size * delay for delay in (0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0619)]
    tail = mix(*(_echoes(padded, delay, 0.001 ** (delay / seconds)) for delay in delays))
    for delay in (0.0051, 0.0017):
        tail = mix(gain(tail, -0.7), gain(_echoes(tail, size * delay, 0.7), 1 - 0.7**2))
    return mix(sound, gain(tail, wet / math.sqrt(len(delays))))
