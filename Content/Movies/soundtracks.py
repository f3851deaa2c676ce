"""What is heard in the movies. Each function takes its movie's length."""

import effects
import music
import tunes
from instruments import air, bell, pluck, puff, scatter, splash, swish, tine
from synth import RATE, fade, flutter, full, gain, mix, repeat, room, timeline, tone


def throughout(loop, seconds):
    return full(loop * int(seconds * RATE / len(loop) + 1))


def projector(seconds):
    return gain(throughout(effects.gears(1100, 0.05), seconds), 0.1)


def static(seconds, swell):
    """Hiss and crackle whose level follows the curve `swell`."""
    crackle = scatter(lambda pitch: puff(pitch, 0.04), seconds * 9, seconds - 0.1, 700, 3500)
    return gain(mix(flutter(air([1400, 2600, 900, 2200], seconds, 0.7), [3, 11, 5], 0.5), crackle), swell)


def arrival(seconds):
    cart = gain(throughout(effects.LOOPS["cart_loop"](), 4.6), [0, 0.4, 0.6, 0.5, 0])
    return timeline(
        (0, fade(air(2600, seconds, 0.6), 0.8, 1), 0.2),
        (0, cart),
        (0.6, room(music.play(tunes.NIGHT_POST, 132, music.BOX, *music.RIPPLE_3)[: seconds * RATE]), 0.5),
    )


def newsreel(seconds):
    organ = room(full(music.play(tunes.RAIN, 84, music.LOW_REED, *music.RIPPLE_4)))
    return timeline(
        (0, projector(seconds)),
        (0.2, organ),
        (0.5, swish([300, 700, 400], 4), 0.4),
        (5.2, effects.bubbles(24, 2.2), 0.35),
        (8.3, effects.croak(420, 3), 0.35),
        (9.6, effects.croak(250), 0.35),
        (11.6, repeat(splash(), 3, 1.25), 0.2),
    )


def lamps_in_static(seconds):
    tune = music.bent(room(music.play(tunes.LULLABY, 48, music.BOX, music.organ(3, 0.15))))
    return mix(projector(seconds), full(tune), static(seconds, [0, 0.15, 0.2, 0.15, 0.3, 0.4, 0.3, 0.4, 0.1]))


def marching_frogs(seconds):
    verses = [[music.BOX], [music.LOW_REED], [music.REED, music.lead(tine, 0.6)], [music.lead(pluck, octave=-1)]]
    march = timeline(*((i * 12.8, music.play(tunes.TIN_FROG, 150, *v, *music.MARCH)) for i, v in enumerate(verses)))
    croaks = scatter(effects.croak, 22, seconds - 5, 120, 420)
    return timeline(
        (0, projector(seconds)),
        (0, full(music.bent(march))),
        (2.5, croaks, 0.4),
        (0, static(seconds, [0, 0.1, 0.1, 0.15, 0.2, 0.15, 0.3, 0.1])),
    )


def melting_clock(seconds):
    ticks = timeline(*((0.35 * i + 0.02 * i * i, music.tick(900 - 32 * i)) for i in range(17)))
    chimes = timeline(*((3 * i, bell(392 * 0.87**i)) for i in range(4)))
    sag = fade(tone([220, 210, 160, 90], seconds, (1, 0.5, 0.4, 0.2)), 2, 2)
    return timeline((0, ticks, 0.7), (0.1, room(chimes)), (0, sag, 0.1), (0, static(seconds, [0.1, 0.2, 0.3, 0.1])))
