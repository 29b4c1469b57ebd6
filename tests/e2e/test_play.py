"""The real game, played with the mouse and the keyboard."""

import itertools
import signal

from game import GameTest

ENGLISH = (254, 813)
TILES = [(384, 498), (230, 342), (538, 342), (384, 186)]
BETWEEN_TILES = (384, 342)
ADD_COINS = (535, 968)
SECOND_PACK = (543, 707)
YES = (384, 368)

PROFILE = (76, 963)
SETTINGS = (688, 830)
LANGUAGE = (384, 285)
FIRST_BONUS = (551, 750)
ROLL = (384, 277)

PICKER = "postAnalyticsScreen Languages"
MENU = "postAnalyticsScreen Home"
# A pop-up with a panel for an advertisement asks for one once it has slid in.
POP_UP_READY = "showNativeAds"
# The menu hides its banner for each pop-up, and shows it again once that has gone.
POP_UP_OPENED = "hideBanner"
POP_UP_GONE = "showBanner 1"


def in_pop_up(x, y):
    """Where a design point of a pop-up is drawn, as an open pop-up stands a little larger."""
    return round(384 + (x - 384) * 1.05), round(512 + (y - 512) * 1.05)


def solve_puzzle(game, display):
    """Tries one order of the letters after another."""
    orders = itertools.cycle(itertools.permutations(TILES))

    def try_next_order():
        display.drag([point for tile in next(orders) for point in (tile, BETWEEN_TILES)])

    game.insist(try_next_order, "submitLevel", pause=0.7)


class PlayTest(GameTest):
    def setUp(self):
        super().setUp()
        self.open_display()

    def start_first_puzzle(self, *options):
        game = self.start(*options)
        game.expect(PICKER)
        game.insist(lambda: self.display.tap(ENGLISH), "updateNotificationText")
        return game

    def test_first_run_one_puzzle_exit_and_relaunch(self):
        game = self.start_first_puzzle()
        solve_puzzle(game, self.display)
        game.insist(lambda: self.display.press("Escape"), MENU, pause=2)
        game.insist(lambda: self.display.press("Escape"), "postAnalyticsScreen GameExit", pause=2)
        game.expect(POP_UP_READY)
        self.remove_documents()
        game.insist(lambda: self.display.tap(YES), "exitGame")
        self.assert_ends_quietly(game)
        self.assert_documents_saved()
        coins = self.setting("Coins")

        game = self.start()
        game.expect("postAnalyticsScreen DailyBonus")
        game.process.terminate()
        self.assert_ends_quietly(game)
        self.assertNotIn(PICKER, game.log())
        self.assertEqual((self.setting("TotalPuzzlePlayed"), self.setting("Coins")), (1, coins))

    def test_settings_name_avatar_and_language_survive_a_relaunch(self):
        name = "கார்த்திக்"
        game = self.start_first_puzzle("--verbose")
        game.insist(lambda: self.display.press("Escape"), MENU, pause=2)

        game.insist(lambda: self.display.tap(SETTINGS), "postAnalyticsScreen Settings")
        game.insist(lambda: self.display.tap(in_pop_up(554, 644)), "notificationStatus false")
        self.display.tap(in_pop_up(554, 725))
        game.insist(lambda: self.display.tap(in_pop_up(623, 896)), POP_UP_GONE)

        game.insist(lambda: self.display.tap(PROFILE), "postAnalyticsScreen SignIn")
        game.insist(lambda: self.display.tap(in_pop_up(384, 253)), POP_UP_GONE)
        game.insist(lambda: self.display.tap(PROFILE), POP_UP_OPENED)
        game.insist_in_output(lambda: self.display.tap(in_pop_up(464, 730)), "Name field event 0")
        for letter in name:
            # One at a time, each taken before the next: xdotool lends a spare key to a letter that the keyboard
            # lacks, and a busy machine could read a key after it was lent again.
            game.insist_in_output(lambda letter=letter: self.display.type(letter), "Name field event 2", pause=3)
        game.insist_in_output(lambda: self.display.press("Return"), "Name field event 1")
        game.insist_in_output(lambda: self.display.tap(in_pop_up(451, 389)), "Avatar 7")
        game.insist(lambda: self.display.tap(in_pop_up(623, 864)), POP_UP_GONE)

        game.insist(lambda: self.display.tap(LANGUAGE), PICKER)
        game.insist(lambda: self.display.tap(in_pop_up(514, 803)), "updateNotificationText")
        game.insist(lambda: self.display.press("Escape"), "postAnalyticsScreen GameExit", pause=2)
        game.expect(POP_UP_READY)
        game.insist(lambda: self.display.tap(YES), "exitGame")
        self.assertEqual(game.status(), 0)

        kept = {"Sound": 0, "PushNotification": 0, "PlayerProfileName": name, "playerAvatarName": "Avatar7.png",
                "Language": "HINDI"}
        self.assertEqual({key: self.setting(key) for key in kept}, kept)
        game = self.start()
        game.expect("postAnalyticsScreen DailyBonus")
        game.process.terminate()
        self.assert_ends_quietly(game)
        self.assertEqual({key: self.setting(key) for key in kept}, kept)

    def test_later_launches_bring_the_bonus_then_the_prize_roll_then_the_menu(self):
        game = self.start_first_puzzle()
        for launch_screen, take_it, taken in (
            ("DailyBonus", FIRST_BONUS, "dailyBonusStarted"),
            ("Roll", ROLL, "miniRollStarted"),
        ):
            game.process.terminate()
            self.assert_ends_quietly(game)
            game = self.start()
            game.expect(MENU)
            game.expect(f"postAnalyticsScreen {launch_screen}")
            # The roll's button starts the count, and a second press stops it.
            game.insist(lambda point=take_it: self.display.tap(point), taken)

        game.process.terminate()
        self.assert_ends_quietly(game)
        game = self.start()
        game.expect(MENU)
        # With nothing due the buttons fly in, and the banner comes once the intro has gone.
        game.expect(POP_UP_GONE)
        game.process.terminate()
        self.assert_ends_quietly(game)
        self.assertEqual([line for line in game.log() if line.startswith("postAnalyticsScreen")], [MENU])

    def test_closing_the_window_a_signal_or_a_hang_up_saves(self):
        for ending in (None, signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(ending):
                game = self.start()
                game.expect(PICKER)
                self.remove_documents()
                if ending:
                    game.process.send_signal(ending)
                else:
                    self.display.close_window()
                self.assert_ends_quietly(game)
                self.assert_documents_saved()

    def test_a_game_whose_display_goes_away_saves_and_ends(self):
        """As when the desktop session ends before the game is told to."""
        game = self.start()
        game.expect(PICKER)
        self.remove_documents()
        self.display.close()
        self.assertEqual(game.status(), 0)
        self.assert_documents_saved()

    def test_bought_coins_survive_a_kill_with_the_shop_open(self):
        game = self.start_first_puzzle()
        game.insist(lambda: self.display.press("Escape"), MENU, pause=2)
        game.insist(lambda: self.display.tap(ADD_COINS), "postAnalyticsScreen BuyQuillo")
        game.expect(POP_UP_READY)
        game.insist(lambda: self.display.tap(SECOND_PACK), "inappCoin pack_val_480 480")
        game.insist(lambda: self.display.press("Return"), "inappPurchaseSuccessed CoinSet2PurchaseSucceed")
        game.kill()
        self.assertEqual(self.document_counter("CoinsCount"), 125 + 480)

        game = self.start()
        game.expect(MENU)
        game.process.terminate()
        self.assert_ends_quietly(game)
        self.assertEqual(self.setting("Coins"), 125 + 480)
