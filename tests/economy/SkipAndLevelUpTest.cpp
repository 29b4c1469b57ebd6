/*
 * Checks two pop-ups that interrupt play: the offer to skip a career puzzle and the celebration of
 * a new level. Each test brings up a playable scene, opens the pop-up, presses its buttons and
 * plays the host's part by sending the answer to a video or share, sometimes late or twice. What
 * counts afterwards is the game state, the level, the stored coins and the number of requests
 * made. Waits matter, because buttons ignore presses while a pop-up moves or just after a share.
 */
#include "EconomyTest.h"
#include "challenge/RushGameScene.h"
#include "progress/SessionManager.h"

namespace quillo {
namespace {

using SkipOfferTest = EconomyTest;
using LevelUpTest = EconomyTest;

TEST_F(SkipOfferTest, AVideoSkipsOnePuzzleForFree)
{
    launchAsRegular();
    enterCareer();
    open(PopUpType::Skip);
    press("Watch Video");
    host().OnVideoAdsSuccess();
    // The reward has been given, so this press must not ask for a second video or skip a second
    // puzzle.
    press("Watch Video");
    wait(8);

    EXPECT_EQ(script.count("showInterstitial 5"), 1);
    EXPECT_EQ(me_iLevelEnglish, 2);
    EXPECT_EQ(storedCoins(), StartingCoins);
}

TEST_F(SkipOfferTest, ClosingDuringAVideoResumesThePuzzleAndSkipsNothing)
{
    launchAsRegular();
    enterCareer();
    open(PopUpType::Skip);
    press("Watch Video");
    press(image::Close);
    // The answer comes after its pop-up was closed and must find nobody to reward. The long wait
    // gives a wrongly started skip the time to show.
    host().OnVideoAdsSuccess();
    wait(8);

    EXPECT_EQ(gameState(), eGameState::Playing);
    EXPECT_EQ(me_iLevelEnglish, 1);
}

TEST_F(SkipOfferTest, AnAnswerThatOutlivesTheOfferLeavesTheNextPuzzleAlone)
{
    launchAsRegular();
    enterCareer();
    open(PopUpType::Skip);
    press("Watch Video");
    press(image::Close);
    ASSERT_TRUE(solveByTaps(*this));
    ASSERT_TRUE(waitUntilPlayable(*this));
    // The balance is read after the solve, so that anything the solve itself pays does not disturb
    // the comparison.
    const int coins = storedCoins();

    open(PopUpType::Profile);
    host().OnVideoAdsSuccess();
    step();
    // The profile keeps the new puzzle paused. A late answer that still acted for the old offer
    // could resume it underneath.
    EXPECT_EQ(gameState(), eGameState::Paused);
    EXPECT_EQ(storedCoins(), coins);
}

TEST_F(SkipOfferTest, TheShareWaitEndsByCloseOrOutsideTapAndALateAnswerPaysNothing)
{
    const std::pair<const char*, std::function<void()>> leavings[] = {
        {"closed", [this] { press(image::Close); }},
        {"tap outside",
         [this] {
             pressBack();
             settle();
             ASSERT_EQ(openPopUp(), PopUpType::Skip) << "the back key is off";
             tap(OutsideThePopUp);
         }},
    };
    for (const auto& [way, leave] : leavings) {
        SCOPED_TRACE(way);
        // The round before was paid and used the share up, so both the coins and the flag are put
        // back.
        launchAsRegular([] {
            store().setInt(key::Coins, StartingCoins);
            store().setBool(key::SkipShareOpen, true);
        });
        enterCareer();
        open(PopUpType::Skip);
        press(translate("Share"));
        leave();
        settle();
        ASSERT_EQ(openPopUp(), PopUpType::None);
        EXPECT_EQ(gameState(), eGameState::Playing);
        host().OnVideoAdsSuccess();
        wait(1);
        EXPECT_EQ(storedCoins(), StartingCoins);
        // A late answer must leave the offer open as well as unpaid, or the player would lose it
        // for nothing.
        EXPECT_TRUE(store().getBool(key::SkipShareOpen));
        EXPECT_EQ(gameState(), eGameState::Playing);

        // The offer pays when it is taken again, and only once.
        open(PopUpType::Skip);
        press(translate("Share"));
        host().OnVideoAdsSuccess();
        // The repeated answer finds the offer used up, so the price is paid once.
        host().OnVideoAdsSuccess();
        wait(1);
        EXPECT_EQ(storedCoins(), StartingCoins + SkipPrice);
        EXPECT_FALSE(store().getBool(key::SkipShareOpen));
        pressBack();
        settle();
        EXPECT_EQ(openPopUp(), PopUpType::None) << "the back key works again";
    }
}

TEST_F(LevelUpTest, TheOldLevelGivesWayToTheNewAndOnlyNextLeaves)
{
    launchAsRegular();
    enterCareer();
    me_iLevelNumber = 8;
    setGameState(eGameState::Answered);
    find<HudLayer>()->LoadOtherPopUp(result::LevelUp);
    wait(1.5);
    // The number set above is the new level, 8. The pop-up first shows the one before it and
    // changes to 8 between 1.5 and 2.7 seconds.
    EXPECT_TRUE(shows("7"));
    wait(1.2);
    EXPECT_TRUE(shows("8"));
    press("Next"); // In its place, but not yet on.
    wait(2);
    pressBack();
    tap(OutsideThePopUp);

    expectShareOfTheScreen("Share_Icon.png");
    press("Leaderboard_Icon.png"); // Too soon after the share.
    wait(0.3);
    press("Leaderboard_Icon.png");
    wait(0.3);
    EXPECT_EQ(script.count("shareScreenShot 3"), 1);
    EXPECT_EQ(script.count("showLeaderboard 0"), 1);

    press("Next");
    press("Earn");
    // Once Next has been pressed the pop-up is on its way out, and the video may no longer be
    // asked for.
    EXPECT_EQ(script.count("showInterstitial 5"), 0);
    wait(1.3);
    EXPECT_EQ(openPopUp(), PopUpType::LevelUp);
    wait(0.3);
    EXPECT_EQ(openPopUp(), PopUpType::None);
}

TEST_F(LevelUpTest, TheVideoTriplesTheRewardOnceAndCountsForAChallengeRun)
{
    launchAsRegular();
    director().replaceScene(make<RushGameScene>());
    step();
    ASSERT_TRUE(waitUntilPlayable(*this));
    setGameState(eGameState::Answered);
    popUps()->LoadPopUp(PopUpType::LevelUp);
    wait(3.1);

    // The place is noted while the button can be found, because the taps below go on after the
    // video has been used.
    const Vec2 earn = screenCentreOf(*findButton("Earn"));
    tap(earn);
    host().OnVideoAdsSuccess();
    // A tap takes two frames, so this keeps tapping for three seconds.
    for (int frame = 0; frame < 3 * StepsPerSecond; frame += 2)
        tap(earn);
    pressBack();
    tap(OutsideThePopUp);
    settle();

    EXPECT_EQ(openPopUp(), PopUpType::LevelUp);
    EXPECT_EQ(script.count("showInterstitial 5"), 1);
    EXPECT_TRUE(shows("+30"));
    // The label shows the whole reward, 10 tripled to 30, but the video adds only the 20 on top.
    // The run's own tally has to grow by the same 20.
    EXPECT_EQ(session().getCollectedItemCount(COLLECTED_COINS), 20);
    EXPECT_EQ(storedCoins(), StartingCoins + 20);
}

} // namespace
} // namespace quillo
