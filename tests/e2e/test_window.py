"""Windows of every shape."""

from game import GameTest

PICKER = "postAnalyticsScreen Languages"
MENU = "postAnalyticsScreen Home"
# The picker's last row, and the menu's button in its top right corner.
PUNJABI = (384, 136)
SETTINGS = (688, 830)


def in_window(size, point):
    """Where a design point is shown: the design area keeps its shape, as large as the window holds, centred."""
    width, height = size
    scale = min(width / 768, height / 1024)
    left, top = (width - 768 * scale) / 2, (height - 1024 * scale) / 2
    return round(left + point[0] * scale), round(top + (1024 - point[1]) * scale)


class WindowTest(GameTest):
    def test_any_window_shows_the_whole_game_and_takes_taps_where_it_shows_them(self):
        self.open_display((1600, 1300))
        for size in ((1079, 1080), (1024, 768), (600, 1200)):
            with self.subTest(size):
                # A first run each time, which shows the picker.
                self.environment["XDG_DATA_HOME"] = str(self.home / "{}x{}".format(*size))
                self.data = self.home / "{}x{}".format(*size) / "quillo"
                game = self.start("--size", "{}x{}".format(*size))
                game.expect(PICKER)
                self.assertEqual(self.display.window_size(), size)
                game.insist(lambda: self.display.click_in_window(*in_window(size, PUNJABI)), "updateNotificationText")
                game.insist(lambda: self.display.press("Escape"), MENU, pause=2)
                game.insist(lambda: self.display.click_in_window(*in_window(size, SETTINGS)),
                            "postAnalyticsScreen Settings")
                game.process.terminate()
                self.assert_ends_quietly(game)
                self.assertEqual(self.setting("Language"), "PUNJABI")
