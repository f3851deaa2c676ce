"""Makes the sound effects: PYTHONPATH=Tools/Sound python3 -B Content/Audio/effects.py [name...]"""

from pathlib import Path

import studio
from instruments import air, bell, drop, metal, pluck, puff, rasp, ratchet, reed, run, scatter, splash, swish
from instruments import thud, tine, wood
from synth import fade, flutter, full, gain, looped, mix, repeat, room, struck, timeline, tone

LOUDNESS_DB, WINDOW_SECONDS = -20, 0.1
LOOP_LOUDNESS_DB = -25  # What goes on and on seems louder.


def coins(count, seconds):
    return scatter(lambda pitch: metal(pitch, 0.22), count, seconds, 1900, 2900, seed=count)


def bubbles(count, seconds, low=350, high=900):
    return scatter(drop, count, seconds, low, high, seed=count)


def chord(notes, seconds):
    return full(mix(*(reed(note, seconds) for note in notes.split())))


def clunk(pitch=240):
    return full(mix(thud(pitch / 2), gain(metal(pitch * 1.7), 0.4), gain(wood(pitch), 0.7)))


def creak(seconds=0.5):
    return rasp([210, 260, 240, 330], seconds, [800, 1200], [34, 52])


def croak(pitch, times=2):
    """A clockwork frog: its key turns, then it speaks."""
    seconds = 0.1 + 22 / pitch
    call = rasp([pitch, pitch * 1.25, pitch * 1.1], seconds, [pitch * 3, pitch * 4.5], 18 + pitch / 14)
    return timeline((0, ratchet(3, 0.05), 0.35), (0.2, repeat(call, times, seconds + 0.07)))


def bed(frequency, seconds, seed=0):
    """Steady air whose ends overlap once it is looped at `seconds`."""
    return fade(air(frequency, seconds + 0.4, seed=seed), 0.4, 0.4)


def rolling(beat, rail, level):
    """Eight puffs of the cart's engine, and the wheels over two rail joints."""
    puffs = [(i * beat, puff(520 if i % 2 else 700, 0.3, seed=i), 0.7 if i % 2 else 1) for i in range(8)]
    joints = [((4 * i + 1.5) * beat, repeat(rail, 2, 0.11), level) for i in range(2)]
    return looped(timeline(*puffs, *joints, (0, bed(170, 8 * beat), 0.3)), 8 * beat)


def gears(pitch, interval):
    turning = timeline((0.01, ratchet(12, interval, pitch)), (0, bed(pitch / 3, 12 * interval), 0.35))
    return looped(turning, 12 * interval)


def lapping(seconds):
    waves = [(i * seconds / 4, swish([300, 650, 350], 3.6, seed=i), 0.6 + 0.2 * (i % 2)) for i in range(4)]
    return looped(timeline(*waves, (0, room(bubbles(11, seconds - 0.5)), 0.15)), seconds)


ONE_SHOTS = {
    # The interface
    "071_click": lambda: mix(wood(880, 0.09), gain(puff(2400, 0.04), 0.2)),
    "072_OK": lambda: run(tine, "D5 A5", 0.07, 0.5),
    "073_NO": lambda: run(pluck, "E4 C4", 0.09, 0.3),
    "075_payment": lambda: timeline((0, wood(520), 0.8), (0.04, coins(5, 0.22), 0.6), (0.26, tine("G6", 0.6))),
    "typewriter2": lambda: mix(wood(1250, 0.04), gain(puff(3000, 0.05), 0.6), gain(thud(260, 0.08), 0.5)),
    "chapter": lambda: room(mix(gain(chord("G3 D4 B4", 1.3), 0.5), run(tine, "B4 D5 G5", 0.22, 1.8))),
    "toast": lambda: timeline((0, drop(500)), (0.07, run(tine, "G5 B5 D6", 0.06, 0.8))),
    "reward": lambda: timeline((0, run(tine, "C5 E5 G5 C6", 0.07)), (0.2, coins(6, 0.35), 0.4)),
    "pickup": lambda: timeline((0, swish(2200, 0.1), 0.3), (0.05, run(tine, "E5 G5 D6", 0.06, 0.6))),
    "paper": lambda: timeline((0, swish([1800, 3200], 0.16)), (0.13, swish([2800, 1500], 0.24, seed=1))),
    # The cart
    "cart_turn": lambda: mix(ratchet(7, 0.06, 900), gain(swish(500, 0.45), 0.4)),
    "stall": lambda: timeline(
        *((start, puff(650 - 200 * start, 0.25, seed=i)) for i, start in enumerate((0, 0.18, 0.42, 0.76))),
        (1.2, clunk(200), 0.7),
        (1.3, swish([1800, 700], 0.8), 0.25),
    ),
    # Gauges and trade
    "kettle": lambda: timeline(
        (0, bubbles(30, 1.6), 0.6),
        (0.3, swish([1200, 2400], 1.9), 0.3),
        (0.9, fade(flutter(tone([900, 1130, 1175, 1170], 1.3), 17, 0.3), 0.7, 0.4), 0.3),
        (2.1, run(tine, "G5 D6", 0.12), 0.7),
    ),
    "gas_cap": lambda: timeline((0, ratchet(3, 0.05, 1100), 0.5), (0.17, drop(300)), (0.2, metal(980, 0.2), 0.4)),
    "rest": lambda: room(run(tine, "G4 B4 D5 G5 A5 B5 D6", 0.11, 1.2), 0.8),
    "refuel": lambda: timeline((0, clunk(420), 0.6), (0.1, swish([500, 1500], 1.3), 0.5), (0.1, bubbles(22, 1.1))),
    "drain": lambda: fade(flutter(tone([520, 390, 200], 0.9, (1, 0.3, 0.2)), 11, 0.6), 0.03, 0.4),
    "buff": lambda: timeline(
        (0, drop(330)), (0.08, swish([700, 3000], 0.5), 0.3), (0.1, run(tine, "A4 E5 A5 C#6", 0.08))
    ),
    "upgrade": lambda: timeline(
        (0, ratchet(8, 0.045), 0.7), (0.45, repeat(metal(760), 3, 0.2)), (1.15, run(tine, "C5 G5 C6", 0.08), 0.8)
    ),
    # The town
    "door_open": lambda: timeline((0, wood(620)), (0.08, creak(), 0.4)),
    "door_close": lambda: timeline(
        (0, swish(400, 0.2), 0.3), (0.16, mix(thud(130), wood(300))), (0.23, wood(760), 0.5)
    ),
    "bell": lambda: room(repeat(bell("G4", 2.4), 2, 1.0)),
    "lever": lambda: timeline((0, ratchet(4, 0.04, 1000), 0.6), (0.18, clunk())),
    "dial_tick": lambda: ratchet(2, 0.035, 1300),
    "slide": lambda: timeline((0, swish([600, 900], 0.16), 0.5), (0.13, wood(480))),
    "unlock": lambda: timeline((0, ratchet(3, 0.07), 0.7), (0.25, clunk(330)), (0.45, run(tine, "D5 F#5 A5 D6", 0.08))),
    "wrong": lambda: timeline((0, chord("D#4 A4", 0.12)), (0.2, chord("D4 G#4", 0.3))),
    "crate": lambda: timeline((0, mix(thud(120), wood(230, 0.2))), (0.11, wood(310), 0.4)),
    "steam": lambda: fade(gain(air([2600, 1700], 1.1), [1, 0.7, 0.3]), 0.04, 0.6),
    "press": lambda: room(timeline((0, mix(thud(85, 0.5), clunk(190))), (0.15, puff(2000, 0.6), 0.3)), 0.6),
    "bridge": lambda: timeline((0, ratchet(16, 0.09, 620), 0.6), (0.3, creak(1.0), 0.3), (1.5, clunk(180))),
    "bubbles": lambda: bubbles(26, 1.3),
    "ship_horn": lambda: room(chord("D3 A3 D4", 1.2), 1.4, 0.4),
    # The Yome
    "munch": lambda: repeat(mix(puff(1300, 0.09), gain(ratchet(2, 0.03, 1800), 0.5), thud(220, 0.08)), 3, 0.19),
    "level_up": lambda: room(mix(run(tine, "C#5 E5 G#5 A5 C#6 E6", 0.1, 1.2), gain(chord("A3 E4", 0.8), 0.3)), 0.8),
    # Fishing and traps
    "cast": lambda: timeline(
        (0, swish([900, 2800, 1200], 0.3), 0.7), (0.2, ratchet(7, 0.035), 0.3), (0.55, drop(380, 0.14))
    ),
    "fish_hit": lambda: timeline((0, pluck("A4", 0.4)), (0.02, splash(0.4, seed=1), 0.8)),
    "fish_caught": lambda: timeline((0, splash(0.4), 0.6), (0.12, run(tine, "C5 F5 A5 C6", 0.1))),
    "fish_escape": lambda: timeline((0, struck(tone([660, 300], 0.35, (1, 0.4)))), (0.2, bubbles(4, 0.3), 0.6)),
    "frog_small": lambda: croak(420, times=3),
    "frog_middle": lambda: croak(250),
    "frog_big": lambda: croak(130),
    "frog_dreamer": lambda: timeline(
        (0, croak(300, times=1)), (0.45, struck(tone([300, 700, 350, 620, 420, 520], 0.6)))
    ),
    "frog_grand": lambda: room(timeline((0, croak(165)), (0.75, run(bell, "A5 E6", 0.14), 0.5)), 0.8),
    "trap_set": lambda: timeline((0, creak(0.25), 0.4), (0.25, splash(seed=2)), (0.5, bubbles(5, 0.4, 250, 500), 0.5)),
    "trap_up": lambda: timeline(
        (0, ratchet(6, 0.07, 800), 0.6), (0.35, splash(seed=3)), (0.7, bubbles(4, 0.4, 900, 1400), 0.4)
    ),
}

LOOPS = {
    "cart_loop": lambda: rolling(0.2, wood(330), 0.5),
    "rattle": lambda: rolling(0.26, scatter(lambda pitch: wood(pitch, 0.07), 9, 0.8, 300, 900), 1.4),
    "turntable": lambda: gears(620, 0.096),
    "lift": lambda: gears(430, 0.14),
    "tension_loop": lambda: looped(timeline((0.01, ratchet(16, 0.06, 1900), 0.7), (0.2, creak(), 0.4)), 0.96),
    "water_loop": lambda: lapping(9.0),
}

if __name__ == "__main__":
    for name, recipe in studio.chosen(ONE_SHOTS | LOOPS):
        sound, target = (recipe(), LOOP_LOUDNESS_DB) if name in LOOPS else (studio.trimmed(recipe()), LOUDNESS_DB)
        path = Path(__file__).parent / "Effects" / f"{name}.ogg"
        studio.write(path, studio.levelled([sound], target, WINDOW_SECONDS), WINDOW_SECONDS, quality=4)
