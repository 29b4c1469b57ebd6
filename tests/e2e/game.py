"""Runs the real game and follows it through its host log."""

import contextlib
import json
import os
import pwd
import sqlite3
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from display import Display

BUILD = Path(__file__).resolve().parents[2] / "build"

# Only a game that is stuck takes this long.
PATIENCE_SECONDS = 120


def holds_within(seconds, condition):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.02)
    return True


class Game:
    """One process. A log line is named by its first words, with blanks for the tabs."""

    def __init__(self, command, environment, folder):
        self._log = folder / "log"
        self._log.touch()
        self._output = folder / "output"
        self._lines_passed = 0
        with self._output.open("w") as output:
            self.process = subprocess.Popen(
                [*command, "--host-log", "log"], cwd=folder, env=environment, stdout=output, stderr=output
            )

    def log(self):
        return self._log.read_text(encoding="utf-8", errors="replace").replace("\t", " ").split("\n")[:-1]

    def output(self):
        return self._output.read_text(encoding="utf-8")

    def expect(self, words):
        """Waits for the next such line."""
        self.insist(lambda: None, words)

    def insist(self, action, words, pause=1.0):
        """Acts until the next such line comes: a screen that is still sliding in takes no input."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not self._passes(words):
            if time.monotonic() > deadline or (self.process.poll() is not None and not self._finds(words)):
                tail = "\n".join(line[:100] for line in self.log()[-20:])
                raise AssertionError(f"no '{words}'; status {self.process.poll()}\n{self.output()}\n{tail}")
            action()
            holds_within(pause, lambda: self._finds(words))

    def insist_in_output(self, action, words, pause=1.0):
        """As insist(), for the next such line of the game's own log, which --verbose prints."""
        seen = self.output().count(words)
        deadline = time.monotonic() + PATIENCE_SECONDS
        while self.output().count(words) == seen:
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise AssertionError(f"no '{words}'; status {self.process.poll()}\n{self.output()[-2000:]}")
            action()
            holds_within(pause, lambda: self.output().count(words) > seen)

    def status(self):
        return self.process.wait(PATIENCE_SECONDS)

    def kill(self):
        self.process.kill()
        self.process.wait()

    def _finds(self, words):
        """How many lines end with the next such line; 0 if there is none."""
        for count, line in enumerate(self.log(), 1):
            if count > self._lines_passed and f"{line} ".startswith(f"{words} "):
                return count
        return 0

    def _passes(self, words):
        count = self._finds(words)
        self._lines_passed = max(self._lines_passed, count)
        return count > 0


class GameTest(unittest.TestCase):
    """Gives each test a home folder of its own, and no display until it asks for one."""

    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="quillo-e2e-")))
        self.data = self.home / ".local/share/quillo"
        self.launcher = BUILD / "quillo"
        self.environment = {"HOME": str(self.home), "PATH": os.environ["PATH"], "SDL_AUDIODRIVER": "dummy"}
        # Words that come before the launcher's, such as those that run it as another user.
        self.runner = []

    def open_display(self, *size):
        self.display = Display(*size)
        self.addCleanup(self.display.close)
        self.environment["DISPLAY"] = self.display.name

    def start(self, *options):
        folder = Path(tempfile.mkdtemp(dir=self.home))
        self.give_to_player(folder, folder / "log")
        game = Game([*self.runner, self.launcher, *options], self.environment, folder)
        self.addCleanup(game.kill)
        return game

    def play_as_another_user(self):
        """Root may write anything, so it plays as nobody: the files that root leaves are then another user's."""
        if os.geteuid() != 0:
            return False
        self.player = pwd.getpwnam("nobody")
        self.runner = ["setpriv", f"--reuid={self.player.pw_uid}", f"--regid={self.player.pw_gid}", "--clear-groups",
                       "--"]
        if subprocess.run([*self.runner, "test", "-x", self.launcher, "-a", "-r", BUILD / "share"]).returncode != 0:
            self.skipTest(f"{self.player.pw_name} cannot reach the game in {BUILD}")
        self.data.mkdir(parents=True, exist_ok=True)
        self.give_to_player(*(self.home / folder for folder in self.data.relative_to(self.home).parents), self.data)
        return True

    def give_to_player(self, *paths):
        """Makes files, and folders, the player's."""
        for path in paths:
            if not path.exists():
                path.touch()
            if self.runner:
                os.chown(path, self.player.pw_uid, self.player.pw_gid)

    def assert_ends_quietly(self, game):
        self.assertEqual((game.status(), game.output()), (0, ""))

    def setting(self, key):
        """Only for a game that has ended."""
        with contextlib.closing(sqlite3.connect(self.data / "settings.db")) as store:
            return store.execute("SELECT value FROM settings WHERE key = ?", [key]).fetchone()[0]

    def document_counter(self, member):
        """As the statistics document on disk holds it."""
        return json.loads((self.data / "StatsData.json").read_bytes())["Stats"][member]

    def remove_documents(self):
        for document in self.data.glob("*.json"):
            document.unlink()

    def assert_documents_saved(self):
        for name in ("StatsData.json", "AchievementData.json"):
            self.assertTrue(json.loads((self.data / name).read_bytes()), name)
