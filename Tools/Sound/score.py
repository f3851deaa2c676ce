"""Written music, and ways to play it."""

import random
from dataclasses import dataclass

from instruments import hertz, semitone
from synth import timeline

CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 10), "m7": (0, 3, 10), "maj7": (0, 4, 11)}


@dataclass(frozen=True)
class Tune:
    """A melody over one chord to the bar.

    Bars are set apart by "|". "E5" lasts a beat, "E5:1.5" a beat and a half, and "-" is a rest.
    """

    beats_per_bar: int
    melody: str
    chords: str

    def bars(self):
        return len(self.chords.split())

    def notes(self):
        """Each (beat, frequency, length in beats) of the melody. A bar that doesn't add up is an error."""
        bars = self.melody.split("|")
        if len(bars) != self.bars():
            raise ValueError(f"{len(bars)} bars of melody over {self.bars()} chords")
        beat = 0
        for number, bar in enumerate(bars, 1):
            for word in bar.split():
                name, _, written = word.partition(":")
                length = float(written or 1)
                if name != "-":
                    yield beat, hertz(name), length
                beat += length
            if beat != number * self.beats_per_bar:
                raise ValueError(f"bar {number} does not have {self.beats_per_bar} beats: {bar}")

    def accompaniment(self, figure):
        """The same for a figure of (beat, chord tones, length) played in every bar.

        Tone 0 is the bass, and 1 to 3 are the chord from the bottom up, kept around middle C.
        """
        for bar, chord in enumerate(self.chords.split()):
            root = chord[:2] if chord[1:2] in ("#", "b") else chord[0]
            upper = sorted((semitone(root) + step + 5) % 12 - 5 for step in CHORD_SHAPES[chord[len(root) :]])
            tones = [(semitone(root) + 5) % 12 - 17, *upper]
            for beat, chosen, length in figure:
                for index in chosen:
                    yield bar * self.beats_per_bar + beat, hertz("C4") * 2 ** (tones[index] / 12), length


def perform(notes, instrument, tempo, octave=0, held=False):
    """Plays notes at so many beats a minute, a little unevenly. A held instrument sounds for each note's length."""
    chance = random.Random(tempo).uniform
    beat_seconds = 60 / tempo
    cues = []
    for beat, frequency, length in notes:
        pitch = frequency * 2**octave
        sound = instrument(pitch, length * beat_seconds) if held else instrument(pitch)
        cues.append((beat * beat_seconds + chance(0.01, 0.022), sound, chance(0.8, 1)))
    return timeline(*cues)
