"""What the town's sounds are played on. Pitches are note names ("F#5") or frequencies, and each sound peaks near 1."""

import random
from functools import cache

from synth import band, fade, flutter, full, gain, mix, muffle, noise, struck, timeline, tone

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def semitone(name):
    """A note name's distance from the C of its octave."""
    return SEMITONES[name[0]] + name.count("#") - name.count("b")


def hertz(pitch):
    if not isinstance(pitch, str):
        return pitch
    return 440 * 2 ** (int(pitch[-1]) - 4 + (semitone(pitch) - SEMITONES["A"]) / 12)


def _ring(pitch, seconds, modes, rise=0.002):
    """A struck body. Each mode is (frequency ratio, strength, share of the ringing time)."""
    base = hertz(pitch)
    parts = (struck(tone(base * ratio, seconds * share, (strength,)), rise) for ratio, strength, share in modes)
    return full(mix(*parts))


@cache
def tine(pitch, seconds=2.4):
    """One tooth of a music box's comb."""
    return _ring(pitch, seconds, [(1, 1, 1), (1.003, 0.2, 0.9), (2, 0.16, 0.5), (3, 0.05, 0.3), (6.27, 0.12, 0.09)])


@cache
def bell(pitch, seconds=3.0):
    modes = [(0.5, 0.4, 1), (1, 1, 0.8), (1.004, 0.4, 0.8), (1.19, 0.45, 0.6), (1.5, 0.2, 0.5), (2, 0.5, 0.45)]
    return _ring(pitch, seconds, modes + [(2.66, 0.2, 0.25), (4.07, 0.1, 0.12)])


@cache
def pluck(pitch, seconds=1.1):
    """A gut string."""
    return _ring(pitch, seconds, [(n, n**-1.4, n**-0.6) for n in range(1, 7)], rise=0.006)


@cache
def wood(pitch, seconds=0.12):
    return _ring(pitch, seconds, [(1, 1, 1), (2.31, 0.5, 0.5), (3.93, 0.25, 0.3)], rise=0.001)


@cache
def metal(pitch, seconds=0.3):
    return _ring(pitch, seconds, [(1, 1, 1), (1.58, 0.7, 0.8), (2.24, 0.5, 0.6), (2.92, 0.3, 0.4), (4.4, 0.2, 0.2)])


@cache
def reed(pitch, seconds):
    """A reed organ: two ranks a hair apart, so that they beat."""
    harmonics = (1, 0.45, 0.42, 0.16, 0.14, 0.05, 0.04)
    held = seconds + 0.06
    ranks = mix(tone(hertz(pitch) * 0.9985, held, harmonics), gain(tone(hertz(pitch) * 1.0025, held, harmonics), 0.4))
    return fade(gain(full(muffle(ranks, 2200)), [0.9, 1, 0.8]), 0.05, 0.12)


def thud(frequency=110, seconds=0.25):
    """Something heavy landing, with enough overtones for a phone's speaker."""
    return full(struck(tone([frequency * 1.6, frequency, frequency * 0.85, frequency * 0.8], seconds, (1, 0.5, 0.3))))


def air(frequency, seconds, sharpness=1.5, seed=0):
    """Steam, wind, paper or water, by its frequency and the shape that it is given."""
    return full(band(band(noise(seconds, seed), frequency, sharpness), frequency, sharpness))


def puff(frequency, seconds, seed=0):
    return full(struck(air(frequency, seconds, seed=seed), rise=0.008))


def swish(frequency, seconds, seed=0):
    return fade(air(frequency, seconds, seed=seed), 0.4 * seconds, 0.6 * seconds)


def drop(frequency, seconds=0.09):
    """One bubble, whose pitch rises as it surfaces."""
    return full(struck(tone([frequency, frequency * 1.9], seconds), rise=0.004))


def scatter(make, count, seconds, low, high, seed=0):
    """`count` sounds at random times, levels and frequencies, each made by `make(frequency)`."""
    chance = random.Random(seed).uniform
    return full(timeline(*((chance(0, seconds), make(chance(low, high)), chance(0.4, 1)) for _ in range(count))))


def splash(seconds=0.5, seed=0):
    drops = scatter(drop, 7, seconds * 0.7, 400, 1100, seed)
    return timeline((0, puff([1700, 900], seconds, seed)), (0.03, drops, 0.6))


def ratchet(count, interval, pitch=1500):
    """A pawl running over a wheel's teeth."""
    return timeline(*((i * interval, wood(pitch * (1.09 if i % 2 else 1), 0.03)) for i in range(count)))


def rasp(frequency, seconds, mouth, per_second):
    """A buzz through a resonance at `mouth`: a croak, a creak or a murmur."""
    buzz = tone(frequency, seconds, [1 / n for n in range(1, 14)])
    return fade(full(flutter(band(buzz, mouth, 3), per_second, 0.85)), 0.02, 0.05)


def run(instrument, notes, interval, seconds=0.9):
    """A few notes, one after another."""
    return full(timeline(*((i * interval, instrument(note, seconds)) for i, note in enumerate(notes.split()))))
