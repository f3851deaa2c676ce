"""Turns drawings and a sound track into a Theora movie."""

import subprocess
from pathlib import Path
from tempfile import TemporaryDirectory

import studio
from synth import cut, fade

WIDTH, HEIGHT, FRAMES_PER_SECOND = 768, 576, 10
LOUDNESS_DB, WINDOW_SECONDS = -19, 3.0


def _run(*command, **options):
    return subprocess.run([str(word) for word in command], check=True, capture_output=True, **options).stdout


def _to_studio_range(video):
    """Narrows raw video from the frame encoder's levels, 0 to 255, to those that Theora means."""
    luma, chroma = (bytes(round(16 + level * span / 255) for level in range(256)) for span in (219, 224))
    marker, pixels = b"FRAME\n", WIDTH * HEIGHT
    first = video.index(marker)
    yield video[:first]
    for start in range(first + len(marker), len(video), len(marker) + pixels * 3 // 2):
        frame = video[start : start + pixels * 3 // 2]
        yield marker + frame[:pixels].translate(luma) + frame[pixels:].translate(chroma)


def shoot(path, seconds, draw, sound, quality=4):
    """Writes the movie whose frame at each time is the SVG text `draw(time)`. The best quality is 10."""
    with TemporaryDirectory() as name:
        work = Path(name)
        for frame in range(round(seconds * FRAMES_PER_SECOND)):
            drawing = draw(frame / FRAMES_PER_SECOND).encode()
            _run("rsvg-convert", "-w", WIDTH, "-h", HEIGHT, "-b", "black",
                 "-o", work / f"{frame:04}.png", input=drawing)
        track = studio.levelled([fade(cut(sound, seconds), 0.02, 0.8)], LOUDNESS_DB, WINDOW_SECONDS)
        (work / "sound.wav").write_bytes(studio.wav(track))
        # The encoder that adds sound reads only raw video, so the frames first pass through a near-lossless movie.
        _run("theora_png2theora", "-v", 10, "-f", FRAMES_PER_SECOND, "-F", 1,
             "-o", work / "silent.ogv", work / "%04d.png")
        (work / "raw.y4m").write_bytes(b"".join(_to_studio_range(_run("theora_dump_video", work / "silent.ogv"))))
        _run("theora_encoder_example", "-v", quality, "-a", 0, "-k", 64, "-o", path, work / "sound.wav", work / "raw.y4m")
    print(f"{path.stem:20} {seconds:6.2f} s {path.stat().st_size / 1024:5.0f} KiB")
