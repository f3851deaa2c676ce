"""The tunes of Tolvane, and the figures that accompany them."""

from dataclasses import replace

from score import Tune

# Figures: (beat, chord tones, length in beats).
WALTZ_BASS = [(0, [0], 1.5)]
WALTZ_CHORDS = [(1, [1, 2, 3], 0.5), (2, [1, 2, 3], 0.5)]
RIPPLE_3 = [(0, [0], 1), (1, [2], 1), (2, [3], 1)]
RIPPLE_4 = [(0, [0], 1), (1, [1], 1), (2, [3], 1), (3, [2], 1)]
ROWING = [(0, [0], 1), (1, [1], 1), (2, [2], 1), (3, [3], 1), (4, [2], 1), (5, [1], 1)]
MARCH_BASS = [(0, [0], 1), (2, [0], 1)]
MARCH_CHORDS = [(1, [1, 2, 3], 0.4), (3, [1, 2, 3], 0.4)]


def held(beats):
    return [(0, [0, 1, 2, 3], beats)]


NIGHT_POST = Tune(
    3,
    """B4 D5 G5 | F#5:2 D5 | E5:1.5 D5:.5 C5 | D5:3 | C5 E5 A5 | G5:1.5 F#5:.5 E5 | D5 B4 G4 | A4:3 |
       B4 D5 G5 | B5:2 A5 | G5:1.5 E5:.5 C5 | Eb5:2 G5 | D5:1.5 B4:.5 G4 | A4 C5 F#5 | G5:3 | -:2 D5:.5 C5:.5""",
    "G Bm C G Am C G D  G B7 C Cm G D7 G G",
)

SORTING_DESK = Tune(
    4,
    """A4 C5 F5:1.5 E5:.5 | D5:2 A4:2 | Bb4 D5 F5 D5 | C5:3 - | A4 C5 F5:1.5 G5:.5 | A5:2 F5 D5 | Bb4 D5 C5 G4 |
       A4:3 - | D5:1.5 E5:.5 F5 D5 | C5:1.5 Bb4:.5 A4 F4 | G4 Bb4 A4 G4 | F4:3 -""",
    "F Dm Bb C F Dm Gm F Bb F C7 F",
)

STILTS = Tune(
    3,
    """A4 D5 E5 | F5:2 E5:.5 D5:.5 | G5:2 Bb4 | D5:3 | G4 C5 D5 | E5:2 D5:.5 C5:.5 | F5:2 A4 | C#5:2 E5 |
       A4 D5 E5 | F5:2 A5 | Bb5:1.5 A5:.5 G5 | A5:2 F5 | G5:1.5 F5:.5 E5 | E5 A4 C#5 | D5:3 | -:3""",
    "Dm Dm Gm Bb C C F A7  Dm Dm Gm F Gm A7 Dm Dm",
)

SLACK_WATER = Tune(
    6,
    """F#5:3 E5:2 D5 | B4:5 D5 | E5:2 F#5 G5:2 B4 | A4:6 | F#5:3 A5:2 F#5 | D5:5 B4 | G5:2 F#5 E5:2 C#5 | D5:6 |
       B5:3 A5:2 G5 | A5:3 F#5:3 | G5:2 E5 B4:2 D5 | E5:3 -:3""",
    "D G Em A D Bm A7 D G F#m Em A",
)

ESCAPEMENT = Tune(
    4,
    """E5 B4 G5 B4 | F#5 B4 D#5:2 | E5 G5 B5 G5 | A5:3 - | C6 A5 E5 A5 | B5 G5 E5 G5 | F#5 A5 D#5 F#5 | E5:3 - |
       G5:2 E5 C5 | D5:2 G5 B5 | A5 E5 C5 E5 | D#5:2 B4 -""",
    "Em B7 Em Am Am Em B7 Em C G Am B7",
)

VATS = Tune(
    4,
    """C5:1.5 C5:.5 Eb5 G5 | F#5:.5 G5:1.5 -:2 | Ab5:1.5 G5:.5 F5 C5 | D5:3 - |
       C5:1.5 C5:.5 Eb5 G5 | Ab5:.5 C6:1.5 Ab5 Eb5 | D5 F5 B4 D5 | C5:3 - |
       F5:1.5 Ab5:.5 G5 F5 | Eb5:1.5 G5:.5 F5 Eb5 | C5 Eb5 Ab4 C5 | B4:2 G4 -""",
    "Cm Cm Fm G Cm Ab G7 Cm Fm Cm Ab G7",
)

LULLABY = Tune(
    3,
    "C#5:2 E5 | A5:2 C#6 | B5 A5 F#5 | F5:2 D5 | C#5 E5 A5 | B4:2 G#4 | A4:3",
    "A F#m D Dm A E7 A",
)

RAIN = Tune(
    4,
    """B5:.5 G5:.5 E5:.5 G5:.5 B5 E6 | C6:.5 A5:.5 E5:.5 A5:.5 C6:2 | A5:.5 F#5:.5 D5:.5 F#5:.5 A5 D6 |
       B5:.5 A5:.5 F#5:.5 D#5:.5 F#5 B4 | E5:4""",
    "Em Am D B7 Em",
)

MATINEE = Tune(
    3,
    """D5 C#5:.5 D5:.5 F5 | Bb5:2 A5 | G5 F#5:.5 G5:.5 Eb5 | C5:3 | D5 F5 Ab5 | G5:2 Eb5 | Gb5:2 Eb5 | D5 F5 Bb5 |
       A5 F5 C5 | Bb4:3""",
    "Bb Bb Eb Cm Bb7 Eb Ebm Bb F7 Bb",
)

FAR_BANK = Tune(
    4,
    """G4:2 Bb4 Eb5 | D5:3 Bb4 | C5:2 Eb5 Ab5 | G5:3 - | F5:2 Eb5 C5 | Bb4:2 Eb5 G5 | F5:1.5 Eb5:.5 C5 Eb5 | D5:3 - |
       Eb5:2 G5 C6 | C6:1.5 Bb5:.5 Ab5 Eb5 | F5:2 D5 Bb4 | Eb5:3 -""",
    "Eb Gm Ab Eb Fm Eb Fm7 Bb Cm Ab Bb7 Eb",
)

# The same melody over chords that never come home.
FAR_BANK_ALONE = replace(FAR_BANK, chords="Cm7 Gm Fm7 Cm Fm Cm7 Ab Gm Cm Ab Gm7 Abmaj7")

TIN_FROG = Tune(
    4,
    """C5:.5 F5:.5 A5 A5 - | G5:.5 E5:.5 C5 C5 - | D5:.5 F5:.5 Bb5 A5 G5 | A5:2 F5 - |
       D5:.5 F5:.5 Bb5 Bb5 - | A5:.5 F5:.5 C5 C5 - | G5:.5 A5:.5 Bb5 G5 E5 | F5 C5 F5 -""",
    "F C Bb F Bb F C7 F",
)
