"""The command line, the data folder and an installed copy."""

import json
import os
import subprocess
from pathlib import Path

from game import BUILD, PATIENCE_SECONDS, GameTest, holds_within


def thread_names(pid):
    """The names of a process's threads; one that ends while they are read is passed over."""
    names = []
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            names.append((task / "comm").read_text().strip())
        except (FileNotFoundError, ProcessLookupError):
            pass
    return names


PICKER = "postAnalyticsScreen Languages"
TAMIL = (254, 539)
FAILURE_BOX = "Quillo cannot start"


class LauncherTest(GameTest):
    def launch(self, *options):
        command = [*self.runner, self.launcher, *options]
        return subprocess.run(command, env=self.environment, capture_output=True, text=True, timeout=PATIENCE_SECONDS)

    def assert_refused(self, options, status, reason):
        result = self.launch(*options)
        self.assertEqual((result.returncode, result.stdout), (status, ""))
        self.assertRegex(result.stderr, rf"\Aquillo: .*{reason}.*\n\Z")

    def test_help_and_version_need_no_display_and_touch_nothing(self):
        for option, answer in (
            ("--help", r"--host-log FILE(.|\n)*\.local/share/quillo(.|\n)*another one says so(.|\n)*SIGHUP save"),
            ("--version", r"\AQuillo \d+\.\d+\.\d+\n\Z"),
        ):
            result = self.launch(option)
            self.assertEqual((result.returncode, result.stderr), (0, ""))
            self.assertRegex(result.stdout, answer)
        self.assertEqual(list(self.home.iterdir()), [])

    def test_a_bad_option_gets_one_clear_line(self):
        for options, reason in (
            ("--fullscreen", "unknown option '--fullscreen'"),
            ("--offline=yes", "unknown option"),
            ("--size", "a size such as 600x800"),
            ("--size=0x10", "a size such as"),
            ("--size 600x800x2", "a size such as"),
            ("--size 600x800 --size 600", "a size such as"),
            ("--size 600x9000", "to 8192x8192"),
            ("--size 120x1200", "120x1200 is too small to read; the window needs at least 300x400"),
            ("--size 1000x399", "too small to read"),
            ("--seed -1", "whole number"),
            ("--seed 99999999999999999999", "whole number"),
            ("--host-log", "file name"),
        ):
            with self.subTest(options):
                self.assert_refused(options.split(), 2, reason)

    def test_a_game_that_cannot_start_says_why(self):
        self.assert_refused([], 1, "no display")
        self.assert_refused(["--host-log", self.home], 1, "cannot write to")
        (self.home / "plain file").touch()
        self.environment["XDG_DATA_HOME"] = str(self.home / "plain file")
        self.assert_refused([], 1, "cannot create .*plain file/quillo")

    def test_the_box_goes_when_the_launcher_is_ended(self):
        self.open_display()
        for signal in ("TERM", "INT", "HUP"):
            with self.subTest(signal):
                launcher = subprocess.Popen([self.launcher, "--host-log", self.home / "none/log"], env=self.environment,
                                            stderr=subprocess.DEVNULL)
                self.display.await_box(FAILURE_BOX)
                subprocess.run(["kill", f"-{signal}", str(launcher.pid)], check=True)
                self.assertNotEqual(launcher.wait(PATIENCE_SECONDS), 0)
                self.assertTrue(holds_within(PATIENCE_SECONDS, lambda: not self.display.shows_window(FAILURE_BOX)))

    def test_a_start_that_fails_leaves_the_data_folder_as_it_was(self):
        self.assert_refused([], 1, "no display")
        self.assertEqual(list(self.home.iterdir()), [])

        self.open_display()
        game = self.start()
        game.expect(PICKER)
        game.process.terminate()
        self.assert_ends_quietly(game)
        files = self.files()
        del self.environment["DISPLAY"]
        self.assert_refused([], 1, "no display")
        self.assertEqual(self.files(), files)
        self.assertFalse((self.data / "lock").exists())

    def test_a_second_game_on_the_same_folder_is_refused_in_a_box_too_when_there_is_a_display(self):
        self.open_display()
        first = self.start()
        first.expect(PICKER)
        second = subprocess.Popen([self.launcher], env=self.environment, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, text=True)
        self.display.answer_box(FAILURE_BOX, "Return")
        output, errors = second.communicate(timeout=PATIENCE_SECONDS)
        self.assertEqual((second.returncode, output), (1, ""))
        self.assertRegex(errors, r"\Aquillo: another game is already running on .*; close it, then start the game again\n\Z")

        del self.environment["DISPLAY"]
        self.assert_refused([], 1, "already running")
        self.environment["DISPLAY"] = self.display.name
        first.kill()
        self.start().expect(PICKER)

    def files(self):
        return {path: path.read_bytes() for path in sorted(self.data.rglob("*")) if path.is_file()}

    def play_a_first_run(self):
        """Chooses Tamil, and leaves the files of a player."""
        self.open_display()
        game = self.start()
        game.expect(PICKER)
        game.insist(lambda: self.display.tap(TAMIL), "updateNotificationText")
        game.process.terminate()
        self.assert_ends_quietly(game)
        self.assert_documents_saved()

    def play_without_saving(self):
        """Plays from a folder that the game may not write, and then checks that every file is as it was. The lock, on the
        folder itself, needs no right to write and keeps a second game out all the same. Gives what the game printed."""
        files = self.files()
        game = self.start()
        game.expect("postAnalyticsScreen Home")
        del self.environment["DISPLAY"]
        self.assert_refused([], 1, "already running")
        self.environment["DISPLAY"] = self.display.name
        game.process.terminate()
        self.assertEqual(game.status(), 0)
        self.assertNotIn(PICKER, game.log(), "the store was read")
        self.assertEqual(self.files(), files)
        return game.output()

    def test_files_that_another_user_left_are_named_and_played_from_and_left_as_they_were(self):
        """As after a run under sudo: the files, and then the folder, may be read but not written."""
        self.play_a_first_run()
        owner, folder_owner = "belong to root", "belongs to root"
        if not self.play_as_another_user():
            owner, folder_owner = "cannot be written", "cannot be written"
            for name in ("settings.db", "StatsData.json", "AchievementData.json"):
                os.chmod(self.data / name, 0o444)

        # The launcher names the files and says what to do; the store says what it does.
        output = self.play_without_saving()
        self.assertRegex(output, rf"\Aquillo: [^/]*settings\.db[^/]* in {self.data} {owner}, .* progress; .*\n"
                                 r"quillo: cannot open .*settings\.db .*; settings will not be saved\n\Z")
        self.assertNotIn("lock", output)

        # A folder that root made is played from in the same way.
        if self.runner:
            os.chown(self.data, 0, 0)
        else:
            os.chmod(self.data, 0o555)
            self.addCleanup(os.chmod, self.data, 0o755)
        self.assertRegex(self.play_without_saving(),
                         rf"\Aquillo: {self.data} {folder_owner}, so the game plays from its files but "
                         r"cannot save your progress; .*\n"
                         r"quillo: cannot open .*settings\.db .*; settings will not be saved\n\Z")

    def test_a_folder_on_a_read_only_disk_is_played_from_and_left_as_it_was(self):
        """As on a live or kiosk system: the folder is on a file system that is mounted read-only."""
        self.data.mkdir(parents=True)
        if os.geteuid() != 0 or subprocess.run(["mount", "-t", "tmpfs", "-o", "size=8m", "tmpfs", self.data]).returncode:
            self.skipTest("only root can mount a file system")
        self.addCleanup(subprocess.run, ["umount", "--lazy", self.data])
        remount = lambda mode: subprocess.run(["mount", "-o", f"remount,{mode}", self.data], check=True)
        self.play_a_first_run()

        # With a lock file that an earlier version left, and without one.
        for leftover in (True, False):
            with self.subTest(leftover=leftover):
                remount("rw")
                (self.data / "lock").touch() if leftover else (self.data / "lock").unlink(missing_ok=True)
                remount("ro")
                # No fix is offered, as none could work.
                self.assertRegex(self.play_without_saving(),
                                 rf"\Aquillo: {self.data} cannot be written on a read-only file system, so the game "
                                 r"plays from its files but cannot save your progress\n"
                                 r"quillo: cannot open .*settings\.db \(Read-only file system\); "
                                 r"settings will not be saved\n\Z")

    def test_an_installed_copy_runs_from_any_path_with_its_options(self):
        # The environment names no locale, under which Java by itself could not spell these paths.
        prefix = self.home / "खेल folder"
        subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        entry = prefix / "share/applications/org.example.quillo.desktop"
        icon = prefix / "share/icons/hicolor/scalable/apps/quillo.svg"
        for part in (entry, icon, prefix / "share/man/man6/quillo.6"):
            self.assertTrue(part.is_file(), part)
        # The icon is whole without the pictures whose parts it uses.
        icon = icon.read_text()
        self.assertNotRegex(icon, r'href="[^#]')
        self.assertIn('id="ornaments-sparkle"', icon)

        self.launcher = prefix / "bin/quillo"
        self.environment["XDG_DATA_HOME"] = str(prefix / "data")
        self.data = prefix / "data/quillo"
        # The JVM maps the installed class archive, or ends at once.
        self.environment["JDK_JAVA_OPTIONS"] = "-Xshare:on"
        self.open_display()
        game = self.start("--size=360x640", "--seed", "18446744073709551615", "--offline", "--verbose")
        game.expect(PICKER)
        command = Path(f"/proc/{game.process.pid}/cmdline").read_bytes().decode().split("\0")
        self.assertIn(f"-XX:SharedArchiveFile={prefix}/lib/quillo/host.jsa", command)
        # The system knows the game as quillo, and its threads too, but those that the JVM and SDL name themselves.
        found = subprocess.run(["pgrep", "-x", "quillo"], capture_output=True, text=True).stdout.split()
        self.assertIn(str(game.process.pid), found)
        names = thread_names(game.process.pid)
        self.assertNotIn("java", names)
        self.assertGreater(names.count("quillo"), 2, names)
        self.assertEqual(self.display.window_size(), (360, 640))
        # The window goes by the name that the menus give it.
        name = self.display.window_name()
        self.assertEqual(name, "Quillo")
        self.assertIn(f"\nName={name}\n", entry.read_text(encoding="utf-8"))
        game.process.terminate()
        self.assertEqual(game.status(), 0)
        self.assertIn("JNI: in postAnalyticsScreenJNI method", game.output())
        self.assertNotIn("quillo: ", game.output())
        self.assert_documents_saved()
