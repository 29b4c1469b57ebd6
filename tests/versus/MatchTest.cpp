/*
 * Plays matches against the simulated opponent and checks how they end: by points, time-outs,
 * giving up, a lost connection, a long pause or an opponent who leaves. The bars, the time-out
 * counts and the opponent's due actions are kept in the store, so a test steers a match by writing
 * them between steps and reads the outcome there as well. Many tests finish with expectSettled(),
 * which is told whether the player has won.
 */
#include "VersusTest.h"
#include "board/LifeBarParentLayer.h"
#include "board/TimedModes.h"
#include "engine/base/Random.h"
#include "engine/scene/ProgressTimer.h"
#include "progress/SessionManager.h"
#include "support/Playing.h"
#include "versus/MGameCompletePopUp.h"
#include "versus/MatchScoreboard.h"
#include "versus/MatchState.h"
#include "versus/MultiplayerHud.h"
#include "versus/Tonts.h"

#include <filesystem>
#include <set>

namespace quillo {
namespace {

// The bars share 100 points, so 90 for the player leaves 10 for the opponent. A match starts at 50
// each and a point moves 10, which makes five points ahead a win.
void setBars(float player)
{
    store().setFloat(key::PlayerBar, player);
    store().setFloat(key::OpponentBar, 100 - player);
}

// At 0 the opponent runs out of time when it next acts. That uses the value up, so another
// time-out needs another call.
void makeTimeOutDue()
{
    store().setInt("OpponentTimeOver", 0);
}

// At 0 the opponent leaves when it next acts, about six seconds into a puzzle, unless it already
// has six points.
void makeLeavingDue()
{
    store().setInt("OpponentLeavingCondition", 0);
}

class MatchTest : public VersusTest {
protected:
    // Tests that need a certain seed or an untouched store launch again, which replaces this game.
    MatchTest() { launchWith(); }

    void setOnline(bool online) { script.answers["isInternetConnected"] = online; }
    float gauge() const { return find<LifeBarParentLayer>()->getSpritefill(); }
    int countToasts(std::string_view tag) const { return script.count("showToastMessage " + translate(tag)); }

    /// Lets the gauge run out, undoing the opponent's points meanwhile.
    void letTimeRunOut()
    {
        // The reference keeps the old HUD alive. Without it the next HUD could get the same
        // address, and the comparison below would miss the change.
        const Ref<MultiplayerHud> puzzle(hud());
        ASSERT_TRUE(waitUntil([&] {
            // Repeated in each step, or the opponent could win on points before the time-outs
            // decide. The wait ends with the next puzzle or, after the last time-out, with the
            // result.
            setBars(50);
            return hud() != puzzle.get() || showsResult();
        }));
    }

    /// The taunts that can be read on screen.
    std::set<int> tauntsShown() const
    {
        std::set<int> shown;
        for (const Label* label : findAll<Label>(find<Tonts>())) {
            for (int taunt = 1; taunt <= 6; ++taunt) {
                // A label can count as shown while it lies beyond the edge of the screen, so its
                // centre has to be inside the design area as well. The set counts a taunt once
                // even if two labels carry it.
                if (label->isShown() && label->getString() == Tonts::getTontDescription(taunt) &&
                    Rect{{}, DesignSize}.contains(screenCentreOf(*label)))
                    shown.insert(taunt);
            }
        }
        return shown;
    }
};

TEST_F(MatchTest, FivePointsAheadWinThePot)
{
    startMatch();
    scorePoint();
    const auto bars = findAll<ProgressTimer>(find<MatchScoreboard>());
    EXPECT_EQ(bars.at(0)->getPercentage(), 60);
    EXPECT_EQ(bars.at(1)->getPercentage(), 40);
    // Points two to four bring the bar to 90. The check comes before each point, so the result may
    // open only after the fifth.
    for (int point = 2; point <= 5; ++point) {
        EXPECT_FALSE(showsResult());
        scorePoint();
    }
    expectSettled(true);
}

TEST_F(MatchTest, TheResultShowsTheTimeThatTheMatchWasPlayed)
{
    clockPlayIn(GAME_MULTIPLAYER);
    startMatch();
    for (int point = 0; point < 5; ++point) {
        ASSERT_TRUE(waitUntilPlayable(*this));
        // The waits are 0, 0.2, 0.4, 0.6 and 0.8 seconds. They add up to 2, hence the lower bound
        // asserted below.
        wait(0.2 * point);
        scorePoint();
    }
    ASSERT_TRUE(waitForResult());

    // Every puzzle took less than a second: in whole seconds the match was not played at all.
    const double played = secondsPlayed();
    ASSERT_GT(played, 2);
    EXPECT_NEAR(session().getPlayedTime(), played, 0.05);
    EXPECT_TRUE(findLabel(getStringForValue(static_cast<float>(played)), find<MGameCompletePopUp>()));
}

TEST_F(MatchTest, TheOpponentKeepsItsLevelForTheMatchAndNeverWearsThePlayersAvatar)
{
    // What the scoreboard's right-hand panel shows: the opponent's avatar and level.
    const auto opponentShown = [this] {
        for (Sprite* plate : findAll<Sprite>(find<MatchScoreboard>())) {
            // Both panels use the same plate picture, so the half of the screen tells them apart.
            // The sprite at index 1 is taken as the avatar. If no plate is found the text is
            // empty, which fails the comparison with the store.
            if (plate->getImage() == image::AvatarPlate && screenCentreOf(*plate).x > DesignCentre.x)
                return findAll<Sprite>(plate).at(1)->getImage() + " " + find<Label>(plate)->getString();
        }
        return std::string();
    };
    const auto playMatch = [&](int seed, int playerAvatar) {
        launchWith();
        store().setString(key::AvatarImage, avatarImage(playerAvatar));
        // Seeded last before the match, so that two matches with one seed begin with the same
        // draws and differ only in the player's avatar.
        chance::seed(seed);
        startMatch();
        const std::string opponent = opponentShown();
        const int level = store().getInt(key::OpponentLevel);
        EXPECT_NE(store().getInt(key::OpponentAvatarNumber), playerAvatar);
        EXPECT_EQ(opponent, opponentAvatarImage() + " " + std::to_string(level));
        // One or two levels above the player: on level 3 the opponent has 4 or 5.
        EXPECT_TRUE(level == me_iLevelNumber + 1 || level == me_iLevelNumber + 2) << level;
        // Stops one short of the fifth point, which would end the match.
        for (int point = 0; point < 4; ++point) {
            scorePoint();
            EXPECT_EQ(opponentShown(), opponent);
        }
        return store().getInt(key::OpponentAvatarNumber);
    };

    // Each seed's opponent is found again by a player who wears its avatar, and must then look elsewhere.
    for (const int seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(seed);
        const int opponent = playMatch(seed, 1);
        playMatch(seed, opponent);
    }
}

TEST_F(MatchTest, TheOpponentScoresOnTheSamePuzzleUntilItWins)
{
    startMatch();
    const Ref<MultiplayerHud> puzzle(hud());
    // The opponent's first point takes the player from 50 to 40 and is due within six seconds.
    ASSERT_TRUE(waitUntil([] { return playerBar() == 40; }, 6.1));
    wait(1.5);
    // The same HUD means the same puzzle: the opponent's point does not bring on the next one, as
    // a time-out does.
    EXPECT_EQ(hud(), puzzle.get());
    EXPECT_EQ(gameState(), eGameState::Playing);

    ASSERT_TRUE(waitForResult(60));
    EXPECT_EQ(store().getInt(key::OpponentWins), 5);
    expectSettled(false);
}

TEST_F(MatchTest, ThePlayersThirdTimeOutLoses)
{
    startMatch();
    for (int crosses = 1; crosses <= 2; ++crosses) {
        letTimeRunOut();
        EXPECT_EQ(countCrosses(), crosses);
        // 0.9 seconds into the new puzzle its clock has not started, so the gauge is still full.
        wait(0.9);
        EXPECT_FLOAT_EQ(gauge(), LifeBarParentLayer::Full);
    }
    letTimeRunOut();
    // The time-out that loses the match draws no third cross.
    EXPECT_EQ(countCrosses(), 2);
    expectSettled(false);
}

TEST_F(MatchTest, TheOpponentsThirdTimeOutWins)
{
    startMatch(Fee, makeTimeOutDue);
    for (int crosses = 1; crosses <= 2; ++crosses) {
        ASSERT_TRUE(waitUntil([&] { return store().getInt(key::OpponentTimeOuts) == crosses; }));
        // A time-out gives nobody a point.
        EXPECT_EQ(playerBar(), 50);
        // The crosses of both sides are counted. In round one only the opponent's stands, which is
        // 1; in round two there are two of the opponent's and one of the player's, which is 3.
        EXPECT_EQ(countCrosses(), 2 * crosses - 1);
        makeTimeOutDue();
        letTimeRunOut();
    }
    ASSERT_TRUE(waitForResult());
    expectSettled(true);
}

TEST_F(MatchTest, GivingUpTakesTwoBackPressesWithinTwoSeconds)
{
    startMatch();
    pressBack();
    // Just past the two seconds, so the second press counts as a first one again and brings the
    // toast once more.
    wait(2.1);
    pressBack();
    EXPECT_FALSE(showsResult());
    EXPECT_EQ(countToasts("PressToExit"), 2);

    // Within two seconds of the second press, which makes the third the confirming one.
    wait(1.5);
    pressBack();
    expectSettled(false);
}

TEST_F(MatchTest, TheFirstPuzzleWaitsForItsStartLikeTheOthers)
{
    stake(Fee);
    // The wait ends as soon as the scene change is over, while the puzzle is still waiting for its
    // start. Giving up has no effect at that moment.
    ASSERT_TRUE(waitUntil([this] { return hud() && !director().isChangingScene(); }));
    giveUp();
    wait(1);

    EXPECT_FALSE(showsResult());
    EXPECT_EQ(gameState(), eGameState::Playing);
}

TEST_F(MatchTest, NothingFollowsTheEndOfAMatch)
{
    startMatch();
    ASSERT_TRUE(solveByTaps(*this));                                            // The next puzzle is now due,
    hud()->openShutterForgameplay([this] { hud()->setEnableUIButtons(true); }); // and so is a resumption.
    hud()->AddGamecompletePopup(true);
    // Asking for the result twice must settle the match only once.
    hud()->AddGamecompletePopup(true);
    expectSettled(true);
}

TEST_F(MatchTest, TheOpponentDoesNotActInTheStepOfATimeOut)
{
    startMatch();
    // With two time-outs on record the next one loses the match.
    store().setInt(key::PlayerTimeOuts, 2);
    ASSERT_TRUE(waitUntil([this] {
        setBars(50);
        return gauge() < 0.2;
    }));
    // The opponent's step would begin by noticing this.
    script.onRequest = [this](const std::string& request) {
        if (request.find("Session_Loose") != std::string::npos)
            setOnline(false);
    };
    ASSERT_TRUE(waitForResult(2));
    // Longer than the ten seconds offline that lead to the toast.
    wait(11);

    EXPECT_EQ(countToasts("GameDisconnected"), 0);
    expectSettled(false);
}

TEST_F(MatchTest, AnOpponentWhoLeavesLosesUnlessItComesBack)
{
    std::set<std::string> outcomes;
    for (int seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        const bool returnIsDue = seed % 2 == 0;
        launchWith();
        chance::seed(seed);
        // At 0 the opponent's return is due at once; 1000 puts it out of reach for this match.
        store().setInt("OpponentReconnectionCondition", returnIsDue ? 0 : 1000);
        startMatch(Fee, makeLeavingDue);
        ASSERT_TRUE(waitUntil([] { return gameState() != eGameState::Playing; }, 6.1));
        const float gaugeAtLeaving = gauge();
        // Whether the game waits for the opponent is left to chance, so the test reads it from the
        // screen and follows that branch.
        const bool waits = shows(translate("WaitingOpponent"));

        // Both waits stop shortly before the decision: the result is not up yet, and 0.2 seconds
        // later the toast is out.
        wait(waits ? 12.9 : 4.9);
        EXPECT_FALSE(showsResult());
        if (waits && returnIsDue) {
            outcomes.insert("back");
            EXPECT_TRUE(shows(translate("OpponentReconnected")));
            ASSERT_TRUE(waitUntilPlayable(*this, 1.5));
            // The clock stood still during the absence, and the puzzle goes on from the same
            // gauge.
            EXPECT_NEAR(gauge(), gaugeAtLeaving, 0.05);
            wait(1);
            EXPECT_EQ(gameState(), eGameState::Playing);
        } else {
            outcomes.insert(waits ? "gone after a wait" : "gone");
            EXPECT_TRUE(shows(translate("OpponentDisconnected")));
            wait(0.2);
            EXPECT_EQ(countToasts("OpponentDisconnected"), 1);
            expectSettled(true);
            EXPECT_NE(session().getShutterMessageType(), SHUTTER_OPPONENT);
        }
    }
    // The ten seeds have to reach all three outcomes, or a branch above would have gone unchecked.
    EXPECT_EQ(outcomes.size(), 3U);
}

TEST_F(MatchTest, AnOpponentWithSixPointsPutsOffLeaving)
{
    startMatch();
    makeLeavingDue();
    // This count does not end the match; the bars do that.
    store().setInt(key::OpponentWins, 6);
    scorePoint();
    // Longer than the six seconds after which the opponent would otherwise have left.
    wait(8);

    EXPECT_EQ(gameState(), eGameState::Playing);
    // The leaving stays due: it is neither used up nor drawn anew.
    EXPECT_EQ(store().getInt("OpponentLeavingCondition"), 0);
}

TEST_F(MatchTest, TenSecondsOfflineLoseAndLessDoNot)
{
    startMatch();
    press("tont.png");
    setOnline(false);
    // One second short of the limit.
    wait(9);
    EXPECT_TRUE(shows(translate("CheckingInternet")));
    setOnline(true);
    wait(1.5);
    EXPECT_TRUE(shows(translate("Reconnecting")));
    ASSERT_TRUE(waitUntilPlayable(*this, 2.1));
    press("tont.png");
    // The panel opened before the outage does not block the button, and all six taunts can be
    // chosen again.
    EXPECT_EQ(tauntsShown().size(), 6U);

    setOnline(false);
    wait(10.1);
    EXPECT_EQ(countToasts("GameDisconnected"), 1);
    expectSettled(false);
}

TEST_F(MatchTest, ALongPauseForfeitsTheStakeAndTheNextMatchStartsLevel)
{
    startMatch();
    // These values are far from a fresh match, so anything carried over would show in the next
    // one.
    setBars(90);
    store().setInt(key::PlayerTimeOuts, 1);
    store().setInt(key::OpponentTimeOuts, 2);
    enterBackground();
    // Steps do not move the calendar clock, so the pause has to be made by hand.
    advanceClock(11);
    enterForeground();
    ASSERT_TRUE(waitUntil([this] { return isOnMenu(); }));
    wait(3);
    EXPECT_EQ(storedCoins(), Purse - Fee);

    startMatch();
    EXPECT_EQ(playerBar(), 50);
    EXPECT_EQ(countCrosses(), 0);
    giveUp();
    // The first stake is gone, so the second match is settled against a purse that is one fee
    // smaller.
    expectSettled(false, Purse - Fee);
}

TEST_F(MatchTest, AForfeitedMatchDoesNotRunOnWhileTheSplashSlidesIn)
{
    startMatch();
    ASSERT_TRUE(solveByTaps(*this));
    wait(1.95); // The next puzzle is about to start its clock.

    enterBackground();
    advanceClock(11);
    enterForeground();
    ASSERT_TRUE(waitUntil([this] { return isOnMenu(); }));
    // The next puzzle of the forfeited match must not have started its music behind the splash.
    EXPECT_EQ(platform->sounds.music, "");
}

TEST_F(MatchTest, ThePotFliesToTheWinnerBeforeTheButtonsWake)
{
    for (const bool won : {true, false}) {
        launchWith();
        startMatch();
        hud()->AddGamecompletePopup(won);
        wait(2.2);
        // Too early: the buttons are still asleep, and the result has to be there a second later.
        press(image::Close);
        wait(1);

        Node* result = find<MGameCompletePopUp>();
        ASSERT_TRUE(result);
        for (const std::string& text : {translate("Winner"), std::to_string(Pot)}) {
            const Label* label = findLabel(text, result);
            ASSERT_TRUE(label) << text;
            // The player's side is centred at 240 and the opponent's at 528, each 144 from the
            // middle of a screen 768 wide.
            EXPECT_NEAR(screenCentreOf(*label).x, won ? 240 : 528, 30) << text;
        }
        expectShareOfTheScreen("Share_Icon.png");
        EXPECT_EQ(script.count("shareScreenShot 3"), 1);
        press(image::Close);
        settle();
        EXPECT_TRUE(isOnMenu());
    }
}

TEST_F(MatchTest, BackClosesTheResultOnceItHasSlidIn)
{
    startMatch();
    giveUp();
    // Pressed during the slide-in, this one is ignored.
    pressBack();
    settle();
    ASSERT_TRUE(showsResult());

    // hud() becomes null when the match is left, which ends the loop; 100 presses are the limit if
    // it never is.
    for (int presses = 0; presses < 100 && hud(); ++presses)
        pressBack();
    settle();
    EXPECT_TRUE(isOnMenu());
    // Surplus presses must not have opened anything on the menu.
    EXPECT_EQ(openPopUp(), PopUpType::None);
}

TEST_F(MatchTest, ThePotAndTheSessionCountSurviveAKillOnTheResultInTheStoreAndTheDocument)
{
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        // The game is ended before its data folder is emptied, so that nothing of the previous
        // round is written back and both rounds start from nothing.
        kill();
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directory(dataFolder);
        launchWith();
        startMatch();
        hud()->AddGamecompletePopup(won);
        kill();
        // Read while no game is running: this is what the killed game left behind, before the new
        // launch can write to it.
        const auto documented = countersInTheDocument();

        launch();
        EXPECT_EQ(documented, countersInTheStore());
        EXPECT_EQ(storedCoins(), Purse - Fee + (won ? Pot : 0));
        EXPECT_EQ(store().getInt(key::TotalSessionPlayed), 1);
    }
}

TEST_F(MatchTest, WithTheSoundOffNothingIsHeardFromLobbyToResult)
{
    me_bSound = false;
    // Drops what the launch played while the sound was still on.
    platform->sounds.played.clear();
    startMatch();
    ASSERT_TRUE(waitUntil([] { return playerBar() == 40; }));
    // At 90 the next point wins, so the sounds of a point and of the result are both covered.
    setBars(90);
    scorePoint();
    expectSettled(true);

    EXPECT_EQ(platform->sounds.played, std::vector<std::string>{});
}

TEST_F(MatchTest, ThePlayerTauntsUntilSomeoneScores)
{
    // The opponent's turn is spent on a time-out, so no point of its own cuts the taunt short
    // during the waits.
    startMatch(Fee, makeTimeOutDue);
    press("tont.png");
    tap({700, 100});
    EXPECT_EQ(tauntsShown(), std::set<int>{});

    press("tont.png");
    press(translate("Taunt3"));
    // A taunt can still be read after six seconds and is gone after seven.
    wait(6);
    EXPECT_EQ(tauntsShown(), std::set{3});
    wait(1);
    EXPECT_EQ(tauntsShown(), std::set<int>{});

    press("tont.png");
    EXPECT_EQ(tauntsShown().size(), 6U);
    // The panel is open at this moment; the score closes it, and the button then no longer opens
    // it.
    hud()->answerCompleted(eAnsweredBy::Opponent);
    press("tont.png");
    EXPECT_EQ(tauntsShown(), std::set<int>{});
}

TEST_F(MatchTest, OnlyALeavingOpponentSaysGoodbye)
{
    startMatch(Fee, [] {
        makeTimeOutDue();
        store().setInt("opponentTonts", 0);
    });
    // Nothing can be read after 3 seconds, but one taunt after 6.5.
    wait(3);
    EXPECT_EQ(tauntsShown().size(), 0U);
    wait(3.5);
    EXPECT_EQ(tauntsShown().size(), 1U);

    hud()->setEnableUIButtons(false);
    for (const bool leaving : {false, true}) {
        std::set<int> heard;
        for (int draw = 0; draw < 40; ++draw) {
            hud()->addOppoTonts(leaving);
            // Time for the taunt to come into view; the seven seconds below let it go before the
            // next draw.
            wait(0.3);
            heard.merge(tauntsShown());
            wait(7);
        }
        // Taunts 5 and 6 are kept for an opponent who leaves; one who stays draws from 1 to 4.
        EXPECT_EQ(heard, (leaving ? std::set{1, 2, 3, 4, 5, 6} : std::set{1, 2, 3, 4}));
    }
}

TEST_F(MatchTest, TheNoticeOfALeftOpponentLandsAndLeadsToTheMenu)
{
    startMatch();
    PlayerOpponentManager opponent(*hud());
    opponent.opponentHasleftForSomeReason();
    wait(1.1);
    // The text is matched as a whole, with its double space and the space at its end.
    const Label* notice = findLabel("OPPONENT LEFT,  YOU WON THE MATCH ");
    ASSERT_TRUE(notice);
    EXPECT_LT(screenCentreOf(*notice).distanceTo(DesignCentre), 1);

    wait(1.5);
    EXPECT_TRUE(isOnMenu());
}

} // namespace
} // namespace quillo
