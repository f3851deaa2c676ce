"""Runs the real program in a real window, on a private X server: window_test.py PROGRAM."""
import json
import mmap
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

PROGRAM = sys.argv.pop(1)
WIDTH, HEIGHT = 1920, 1200
PATIENCE_SECONDS = 30
RED, GREEN, INK = "ff0000", "00ff00", "171a2e"

# A red button above and right of the middle of a green world. A click removes it.
SCENE = [
    {"name": "Camera", "Camera": {"backgroundColor": "#" + GREEN}},
    {"name": "UICamera", "Camera": 512},
    {"name": "Canvas", "Canvas": {}, "children": [
        {"name": "Button", "Box": {"at": [480, 270], "size": [90, 90]}, "Shape": "#" + RED,
         "Button": {"isTinted": False, "onClick": ".:destroy"}}]},
]


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.install()
        self.environment = {name: value for name, value in os.environ.items()
                            if name not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER")}

    def install(self):
        shutil.copy(PROGRAM, self.folder / "tolvane")
        content = self.folder / "Content"
        content.mkdir()
        (content / "first.json").write_text(json.dumps(SCENE))
        index = {"project": {"scenes": ["first"]}, "scene": {"first": {"file": "first.json"}}}
        (content / "index.json").write_text(json.dumps(index))

    def spawn(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def start_display(self):
        server = self.spawn("Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", self.folder,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()
        with open(self.folder / "Xvfb_screen0", "rb") as file:
            self.screen = self.enterContext(mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ))

    def start_game(self, *arguments):
        return self.spawn(self.folder / "tolvane", "--data-dir", self.folder / "data", *arguments,
                          stderr=subprocess.PIPE)

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True)

    def colour_at(self, x, y):
        """The server's screen is an XWD file: a header, a colour table, then blue, green, red and a spare byte."""
        header_size, colours = struct.unpack_from(">I72xI", self.screen)
        first = header_size + 12 * colours + 4 * (y * WIDTH + x)
        return self.screen[first:first + 3][::-1].hex()

    def await_colour(self, x, y, colour):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while self.colour_at(x, y) != colour and time.monotonic() < deadline:
            time.sleep(0.02)
        self.assertEqual(self.colour_at(x, y), colour)

    def assert_ends(self, game, status, message=""):
        errors = game.communicate(timeout=PATIENCE_SECONDS)[1]
        self.assertEqual(game.returncode, status, errors)
        self.assertIn(message, errors)

    def assert_second_copy_waits_to_say_why(self):
        """It says so in its own window, which it leaves open until the player quits."""
        second = self.start_game("--windowed")
        self.assertTrue(any("already" in line for line in second.stderr))
        time.sleep(0.5)
        self.assertIsNone(second.poll(), "The second copy does not wait to tell the player in its window.")
        second.terminate()
        self.assert_ends(second, 0)

    def test_a_resized_window_takes_a_click_and_ends_on_a_signal(self):
        self.start_display()
        game = self.start_game("--windowed")
        self.await_colour(WIDTH // 2 + 320, HEIGHT // 2 - 180, RED)
        self.assert_second_copy_waits_to_say_why()

        self.xdotool("search", "--name", "TOLVANE", "windowmove", 0, 0, "windowsize", 800, 600)
        self.await_colour(400, 30, INK)
        self.await_colour(600, 187, RED)
        self.xdotool("mousemove", 600, 187, "click", 1)
        self.await_colour(600, 187, GREEN)
        game.send_signal(signal.SIGTERM)
        self.assert_ends(game, 0)

    def test_it_fills_the_screen_unless_told_otherwise(self):
        self.start_display()
        game = self.start_game()
        self.await_colour(WIDTH // 2 + 480, HEIGHT // 2 - 270, RED)
        game.send_signal(signal.SIGINT)
        self.assert_ends(game, 0)

    def test_it_says_what_keeps_it_from_starting(self):
        self.assert_ends(self.start_game(), 1, "no display")
        self.assert_ends(self.start_game("--window"), 2, "no option --window")
        self.assert_ends(self.start_game("--data-dir"), 2, "needs a folder")


if __name__ == "__main__":
    unittest.main()
