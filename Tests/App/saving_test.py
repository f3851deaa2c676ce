"""Kills and starves the real program while it saves: saving_test.py PROGRAM KILLS."""
import functools
import json
import os
import random
import resource
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
from contextlib import closing, contextmanager
from pathlib import Path

PROGRAM = Path(sys.argv.pop(1)).resolve()
KILLS = int(sys.argv.pop(1))
CONFIGURATION = json.loads((Path(__file__).parents[2] / "Content/configuration.json").read_text())
PATIENCE_SECONDS = 120
SAVES_TO_A_FRAME = 100

# Root may write anywhere until it gives that right up.
AS_ORDINARY_USER = ["setpriv", "--bounding-set=-dac_override", "--inh-caps=-dac_override"] if os.getuid() == 0 else []


@functools.cache
def unseal(sealed):
    key, vector = CONFIGURATION["playDataKey"].encode().hex(), sealed[12:28].encode().hex()
    return json.loads(subprocess.check_output(
        ["openssl", "enc", "-d", "-aes-256-cbc", "-a", "-A", "-K", key, "-iv", vector], input=sealed[40:].encode()))


def play_in(folder):
    """The current play as stored; empty before the first save. A save that is not whole raises."""
    with closing(sqlite3.connect(folder / "preferences.db")) as store:
        is_laid_out = store.execute("SELECT * FROM sqlite_master").fetchone()
        values = dict(store.execute("SELECT key, value FROM preferences")) if is_laid_out else {}
    sealed = values.get(CONFIGURATION["playDataLocalKey"])
    return unseal(sealed)["currentPlayData"] if sealed else {}


def ledger_in(folder):
    """The variables of Tests/Content/Stages/endless_saving.yaml."""
    variables = play_in(folder).get("playMakerIntVariables", {})
    return {name: variables.get("ledger|" + name, 0) for name in ("found", "count")}


def set_immutable(files, is_immutable):
    """Sets or clears the flag that keeps even the superuser from writing the files; false where it cannot be set."""
    try:
        change = "+i" if is_immutable else "-i"
        return subprocess.run(["chattr", change, *files], stderr=subprocess.DEVNULL).returncode == 0
    except FileNotFoundError:
        return False


class SavingTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "data"
        self.data.mkdir()
        shutil.copy(PROGRAM, self.folder / "tolvane")
        shutil.copytree(PROGRAM.parent / "TestContent", self.folder / "Content")
        self.begin_in("endless_saving")

    def begin_in(self, stage):
        """Makes the program start in the game scene, and in that stage."""
        file = self.folder / "Content/index.json"
        index = json.loads(file.read_text())
        index["project"]["scenes"] = ["System"]
        index["scene"]["home_desk"] = index["scene"][stage]
        file.write_text(json.dumps(index))

    def start(self, *wrapper):
        environment = {**os.environ, "SDL_VIDEODRIVER": "offscreen", "ALSOFT_DRIVERS": "null"}
        game = subprocess.Popen([*wrapper, self.folder / "tolvane", "--windowed", "--data-dir", self.data],
                                env=environment, stderr=subprocess.PIPE, text=True)
        self.addCleanup(game.kill)
        return game

    def start_saving(self, count):
        """Starts the game, and returns it with the first save of its own that shows."""
        game = self.start()
        ledger = self.saved_beyond(game, count)
        self.assertEqual(ledger["found"], count, "The game did not start from the last save.")
        return game, ledger

    def saved_beyond(self, game, count):
        """The ledger of the running game, once it has saved beyond the count."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while time.monotonic() < deadline and game.poll() is None:
            if (ledger := self.ledger_of_running(game))["count"] > count:
                return ledger
            time.sleep(0.3)
        self.fail("The game saves nothing.\n" + self.kill(game))

    def kill(self, game):
        game.kill()
        return game.communicate()[1]

    def copy_of_data(self):
        """Only copies are read, so that it is the game that has to recover what it left behind."""
        copy = self.folder / "copy"
        shutil.rmtree(copy, ignore_errors=True)
        return shutil.copytree(self.data, copy)

    @contextmanager
    def held_still(self, game):
        game.send_signal(signal.SIGSTOP)
        os.waitid(os.P_PID, game.pid, os.WSTOPPED | os.WEXITED | os.WNOWAIT)
        try:
            yield
        finally:
            game.send_signal(signal.SIGCONT)

    def ledger_of_running(self, game):
        with self.held_still(game):
            copy = self.copy_of_data()
        return ledger_in(copy)

    def test_a_kill_at_any_moment_leaves_a_whole_save_and_loses_no_finished_one(self):
        moments = random.Random(1)
        count = amid_saves = 0
        for _ in range(KILLS):
            game, seen = self.start_saving(count)
            time.sleep(moments.uniform(0, 0.1))
            self.assertNotIn("error:", self.kill(game))
            count = ledger_in(self.copy_of_data())["count"]
            self.assertGreaterEqual(count, seen["count"])
            amid_saves += (count - seen["found"]) % SAVES_TO_A_FRAME != 0
        self.kill(self.start_saving(count)[0])
        print(f"{KILLS} kills, at least {amid_saves} of them amid a run of saves; {count} saves in all")

    def test_a_signal_saves_the_play(self):
        self.begin_in("saving_once")
        game, _ = self.start_saving(0)
        before = play_in(self.copy_of_data())["playTime"]
        time.sleep(2)
        self.assertEqual(play_in(self.copy_of_data())["playTime"], before, "Something else saves.")
        game.terminate()
        game.communicate(timeout=PATIENCE_SECONDS)
        self.assertEqual(game.returncode, 0)
        self.assertGreater(play_in(self.copy_of_data())["playTime"], before)

    def test_a_full_disk_keeps_the_old_save_is_logged_and_saved_again_once_there_is_room(self):
        game, seen = self.start_saving(0)
        limits = resource.prlimit(game.pid, resource.RLIMIT_FSIZE)
        # No file may grow, as on a full disk; the system's default for such a write is to end the program.
        resource.prlimit(game.pid, resource.RLIMIT_FSIZE, (0, limits[1]))
        self.assertTrue(any("error: Could not save" in line for line in game.stderr))
        old = self.ledger_of_running(game)["count"]
        self.assertGreaterEqual(old, seen["count"])

        time.sleep(0.2)
        self.assertIsNone(game.poll())
        resource.prlimit(game.pid, resource.RLIMIT_FSIZE, limits)
        self.saved_beyond(game, old)
        self.kill(game)
        self.kill(self.start_saving(ledger_in(self.copy_of_data())["count"])[0])

    def test_a_store_made_immutable_mid_play_is_told_and_saved_again_once_it_may_be(self):
        game, _ = self.start_saving(0)
        with self.held_still(game):
            files = [file for file in self.data.iterdir() if file.name.startswith("preferences.db")]
            self.addCleanup(set_immutable, files, False)
            is_immutable = set_immutable(files, True)
        if not is_immutable:
            self.skipTest("The immutable flag cannot be set here.")
        # A write that was under way when the flag came may fail first for a reason that the database words its own way.
        if not any("error: Could not save" in line and "may not be written" in line for line in game.stderr):
            self.fail(f"The game ended with {game.wait(PATIENCE_SECONDS)} before it said why it cannot save.")
        old = self.ledger_of_running(game)["count"]
        time.sleep(0.2)
        self.assertIsNone(game.poll())

        set_immutable(files, False)
        self.saved_beyond(game, old)
        self.kill(game)

    def test_a_read_only_folder_keeps_the_old_save_and_is_reported(self):
        game, _ = self.start_saving(0)
        game.terminate()
        game.communicate()
        old = ledger_in(self.copy_of_data())["count"]

        self.data.chmod(0o500)
        game = self.start(*AS_ORDINARY_USER)
        self.assertTrue(any("Cannot keep saves" in line for line in game.stderr))
        time.sleep(0.2)
        self.assertIsNone(game.poll(), "The game does not wait to tell the player in its window.")
        self.kill(game)
        self.data.chmod(0o700)
        self.kill(self.start_saving(old)[0])


if __name__ == "__main__":
    unittest.main()
