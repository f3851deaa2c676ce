"""Levels sounds, writes them as Ogg Vorbis, and measures what the game will really decode."""

import math
import subprocess
import sys
import wave
from array import array
from io import BytesIO
from itertools import accumulate, chain

from synth import RATE, fade, gain, muffle, peak, samples

FULL_SCALE = 32767
CEILING_DB = -3  # Leaves the encoder room to overshoot.
SILENCE_DB = -54


def decibels(level):
    return 20 * math.log10(max(level, 1e-9))


def loudness(sound, window):
    """The level in decibels of the loudest `window` seconds, with the lows discounted as the ear does."""
    energy = list(accumulate(((x - low) ** 2 for x, low in zip(sound, muffle(sound, 120))), initial=0.0))
    count = samples(window)
    energy += energy[-1:] * count
    return decibels(math.sqrt(max(b - a for a, b in zip(energy, energy[count:])) / count))


def levelled(channels, target, window):
    """The channels at a loudness, or as near as their peaks allow."""
    change = min(target - loudness(channels[0], window), CEILING_DB - decibels(max(map(peak, channels))))
    return [gain(channel, 10 ** (change / 20)) for channel in channels]


def trimmed(sound):
    """Without its inaudible tail, and with silence at both ends."""
    floor = peak(sound) * 10 ** (SILENCE_DB / 20)
    end = next(i for i in reversed(range(len(sound))) if abs(sound[i]) > floor)
    return [0.0] * samples(0.002) + fade(sound[:end], 0.001, 0.01) + [0.0] * samples(0.01)


def wav(channels):
    """The bytes of a WAV file."""
    pcm = array("h", (round(x * FULL_SCALE) for x in chain.from_iterable(zip(*channels))))
    data = BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((len(channels), pcm.itemsize, RATE, 0, "NONE", ""))
        file.writeframes(pcm.tobytes())
    return data.getvalue()


def seam(sound):
    """How sharply the wave bends where its end meets its start, as a multiple of the sharpest bend nearby."""
    reach = samples(0.02)
    joined = sound[-reach:] + sound[:reach]
    bends = [abs(a - 2 * b + c) for a, b, c in zip(joined, joined[1:], joined[2:])]
    across = bends[reach - 2 : reach]
    return max(across) / max(*bends[: reach - 2], *bends[reach:], 10 ** (SILENCE_DB / 20))


def _encode(path, channels, quality):
    """Writes the file and returns its channels as they decode."""
    encode = ["oggenc", "--quiet", "--serial", "1", "--quality", str(quality), "--output", path, "-"]
    subprocess.run(encode, input=wav(channels), check=True)
    pcm = array("h", subprocess.check_output(["oggdec", "--quiet", "--raw", "--output", "-", path]))
    return [[x / FULL_SCALE for x in pcm[i :: len(channels)]] for i in range(len(channels))]


def write(path, channels, window, quality):
    """Encodes a file and prints its measurements. One that clips, or would click when looped, is an error.

    A lossy encoder never quite makes the two ends meet, so the cut is moved a little until they do.
    """
    path.parent.mkdir(exist_ok=True)
    for shift in range(0, samples(0.008), 23):
        heard = _encode(path, [channel[-shift:] + channel[:-shift] for channel in channels], quality)
        if (click := max(map(seam, heard))) <= 1:
            break
    top = decibels(max(map(peak, heard)))
    print(
        f"{path.stem:20} {len(heard[0]) / RATE:6.2f} s {path.stat().st_size / 1024:5.0f} KiB"
        f"  loudness {loudness(heard[0], window):5.1f} dB  peak {top:5.1f} dB  seam {click:4.2f}"
    )
    if top > -1 or click > 1:
        raise ValueError(f"{path.name} clips or clicks")


def chosen(recipes):
    """The (name, recipe) pairs named on the command line, or all of them."""
    return [(name, recipes[name]) for name in sys.argv[1:] or recipes]
