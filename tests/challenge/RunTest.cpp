/*
 * Follows a challenge run from its first puzzle to its results: scoring, the gauge, hints, offers
 * in mid-run, quitting and levelling up. Points and gauge change with each solve, whereas coins
 * and experience are paid when the run ends, so the tests check the stored balance on both sides
 * of that moment. Time is simulated by waiting, and a full gauge lasts 20 s. The tutorial and the
 * clock text have short tests at the end.
 */
#include "ChallengeTest.h"
#include "challenge/RushTutorial.h"
#include "economy/MiniRollPrizeBand.h"
#include "menus/MenuLayer.h"
#include "progress/StatsManager.h"

#include <algorithm>

namespace quillo {
namespace {

class ChallengeRun : public ChallengeTest {};

TEST_F(ChallengeRun, ASolveScoresAndTopsTheGaugeUpButPaysOnlyAtTheEnd)
{
    startRun(100);
    EXPECT_EQ(platform->sounds.music, sound::Clock);
    wait(10);
    ASSERT_TRUE(solveByTaps(*this));
    // Read right after the solve, with half of the gauge gone after 10 s. The later reading is
    // exactly a tenth of a full gauge higher, so the clock stands still between puzzles.
    const float left = gauge();
    wait(1.7);

    EXPECT_NEAR(left, LifeBarParentLayer::Full / 2, 0.5);
    EXPECT_NEAR(gauge(), left + LifeBarParentLayer::Full / 10, 0.01);
    EXPECT_EQ(score(), 5);
    EXPECT_EQ(storedCoins(), 100);

    ASSERT_TRUE(waitUntilPlayable(*this));
    quitToResults();
    // The solve's 3 coins arrive only now, along with 3 points of experience.
    EXPECT_EQ(storedCoins(), 103);
    EXPECT_EQ(store().getInt(key::XPCount), 3);
    EXPECT_EQ(platform->sounds.music, "");
}

TEST_F(ChallengeRun, AWrongAnswerOrASecondHintCostsThePerfectBonus)
{
    startRun(100, [] { store().setInt(key::FreeHintCount, 1); });

    ASSERT_TRUE(giveWrongAnswer(*this));
    // Lets the wrong answer clear from the row before the real one is tapped.
    wait(2);
    solve();
    // A solve with a mistake is worth 3 points instead of 5.
    EXPECT_EQ(score(), 3);

    press("HintIcon.png");
    wait(0.5);
    // The single free hint is used before coins, and one hint does not cost the bonus.
    EXPECT_EQ(store().getInt(key::FreeHintCount), 0);
    EXPECT_EQ(storedCoins(), 100);
    solve();
    EXPECT_EQ(score(), 3 + 5);

    for (int hint = 0; hint < 2; ++hint) {
        press("HintIcon.png");
        wait(0.5);
    }
    // Two hints at 50 coins each use up the 100, and the second one brings this solve down to 3
    // points.
    EXPECT_EQ(storedCoins(), 0);
    solve();
    EXPECT_EQ(score(), 3 + 5 + 3);
}

TEST_F(ChallengeRun, TheLanguagesRecordCountsTheWordsAndHintsOfEveryRun)
{
    const auto hint = [this] {
        press("HintIcon.png");
        wait(0.5);
    };
    startRun(500, [] { store().setInt(key::FreeHintCount, 1); });
    // One hint on the first word, two on the second and none on the third make 3 hints for 3
    // words.
    hint();
    solve();
    hint();
    hint();
    solve(2);
    quitToResults();
    RushLanguageStats record = stats().getStatsObserver()->getRushLanguageStats("ENGLISH");
    EXPECT_EQ(record.wordCount, 3);
    EXPECT_EQ(record.hintsUsed, 3);
    EXPECT_EQ(script.count("postAnalyticsEvents Challenge WordCompleted ENGLISH 3"), 1);
    EXPECT_EQ(script.count("postAnalyticsEvents Challenge HintsUsed ENGLISH 3"), 1);

    wait(0.5);
    press("Repeat_CW.png");
    ASSERT_TRUE(waitUntilPlayable(*this));
    solve();
    // This hint falls on a puzzle that is never solved, and it is counted all the same.
    hint();
    quitToResults();
    // The record is a copy, so it has to be fetched again after the second run.
    record = stats().getStatsObserver()->getRushLanguageStats("ENGLISH");
    EXPECT_EQ(record.sessionCount, 2);
    EXPECT_EQ(record.wordCount, 4);
    EXPECT_EQ(record.hintsUsed, 4);
}

TEST_F(ChallengeRun, AHintThatCannotBePaidHoldsTheClockUntilTheOfferCloses)
{
    // One coin short of a hint.
    startRun(49);
    press("HintIcon.png");
    ASSERT_TRUE(waitFor(PopUpType::NotEnoughCoins));
    const float held = gauge();
    wait(30);
    // 30 s would empty even a full gauge, so an unchanged level shows that the offer stops the
    // clock.
    EXPECT_EQ(gauge(), held);
    EXPECT_EQ(answerShown(*this), "");

    pressBack();
    solve();
    EXPECT_EQ(storedCoins(), 49);
}

TEST_F(ChallengeRun, FreeHintsWonDuringARunShowOnTheHintButton)
{
    startRun(0);
    press("HintIcon.png");
    ASSERT_TRUE(waitFor(PopUpType::NotEnoughCoins));
    // Pays out the first prize with a hint count above zero, without rolling for it. The button
    // has to follow although the offer is still open.
    std::ranges::find_if(PrizeBands, &MiniRollPrizeBand::hints)->pay();
    EXPECT_TRUE(shows(translate("FreeHint") + " X" + std::to_string(me_iFreeHintCount)));
}

TEST_F(ChallengeRun, ThePromotionsCoinsArriveAndPlayGoesOn)
{
    script.answers["isPromotionOfferAvailable"] = true;
    startRun(10, [] { store().setString(key::PromotionShowTime, ""); });
    press("HintIcon.png");
    ASSERT_EQ(script.count("showCrossPromotionOffer"), 1);

    host().OnPromotionOfferSuccess(40);
    step(2);
    EXPECT_TRUE(shows("+40"));
    // The 10 coins and the promotion's 40 are exactly the price of one hint, which the next press
    // spends.
    EXPECT_EQ(storedCoins(), 50);
    press("HintIcon.png");
    EXPECT_EQ(storedCoins(), 0);
}

TEST_F(ChallengeRun, OnlyASecondBackPressWithinTwoSecondsQuitsAndItOffersNoRevive)
{
    startRun(100);
    pressBack();
    wait(2.1);
    // Too late to be the second press of a pair, this one counts as a new first press and shows
    // the message again. The next comes 1.5 s after it and quits.
    pressBack();
    EXPECT_EQ(script.count("showToastMessage"), 2);
    EXPECT_EQ(gameState(), eGameState::Playing);

    wait(1.5);
    pressBack();
    ASSERT_TRUE(waitUntil([this] { return openPopUp() != PopUpType::None; }));
    // The 100 coins would pay for a revive, but a run that was quit goes straight to its results.
    EXPECT_EQ(openPopUp(), PopUpType::RushComplete);
}

TEST_F(ChallengeRun, ALevelUpIsOneLevelAndLeadsOnToTheResultsHoweverTheRunEnds)
{
    enum class Ending { TimeUp, Quit, ReviveRunsOut };
    for (const Ending ending : {Ending::TimeUp, Ending::Quit, Ending::ReviveRunsOut}) {
        SCOPED_TRACE(static_cast<int>(ending));
        script.requests.clear();
        // Only the last run can afford the revive. Two thresholds, 10 and 30, are crossed.
        const int purse = ending == Ending::ReviveRunsOut ? RevivePrice : 0;
        startRun(purse, [] {
            store().setInt(key::PlayerLevel, 1);
            // At level 1 this is past the threshold of 10 already, and the solve's 3 points make
            // 31, past 30 as well. Still, just one level may be gained.
            store().setInt(key::XPCount, 28);
        });
        // The record keeps the runs of the earlier rounds, so only the difference counts.
        const int runsBefore = stats().getStatsObserver()->getRushLanguageStats("ENGLISH").sessionCount;
        solve();
        if (ending == Ending::Quit) {
            pressBack();
            pressBack();
        } else if (ending == Ending::ReviveRunsOut) {
            ASSERT_TRUE(waitFor(PopUpType::Revive));
        }
        ASSERT_TRUE(waitFor(PopUpType::LevelUp));

        // Whatever else would end the run comes too late.
        find<RushHudLayer>()->OnGameOver();
        pressBack();
        wait(6);
        press("PlayIcon.png");
        ASSERT_TRUE(waitFor(PopUpType::RushComplete));

        // Three coins for the solve and ten for the level.
        EXPECT_TRUE(shows("+13"));
        EXPECT_EQ(storedCoins(), purse + 13);
        EXPECT_EQ(store().getInt(key::PlayerLevel), 2);
        EXPECT_EQ(store().getInt(key::XPCount), 31);
        EXPECT_EQ(stats().getStatsObserver()->getRushLanguageStats("ENGLISH").sessionCount, runsBefore + 1);
        EXPECT_EQ(script.count("submitScore 1 5"), 1);

        wait(0.6);
        pressBack();
        EXPECT_TRUE(waitUntil([this] { return find<MenuLayer>() != nullptr; }));
        // Leaving for the menu must not pay the run a second time.
        EXPECT_EQ(storedCoins(), purse + 13);
    }
}

TEST_F(ChallengeRun, ARunWithoutASolveGainsNoLevel)
{
    startRun(0, [] {
        store().setInt(key::PlayerLevel, 1);
        // The threshold is reached before the run starts, so only the missing solve can hold the
        // level back.
        store().setInt(key::XPCount, 10);
    });
    quitToResults();
    EXPECT_EQ(store().getInt(key::PlayerLevel), 1);
    EXPECT_EQ(store().getInt(key::PlayerFalls), 1);
}

TEST_F(ChallengeRun, TheTutorialGoesAtATapOnceItHasFadedIn)
{
    startRun(0);
    auto* hud = find<RushHudLayer>();
    // The tutorial is added by hand here, so the test itself has to pause the run beneath it.
    hud->OnGamePause({});
    hud->addChild(make<RushTutorial>(*hud));

    // This tap comes before the fade-in and is ignored. The second one closes the tutorial, and
    // play goes on.
    tap(DesignCentre);
    wait(2);
    ASSERT_TRUE(find<RushTutorial>());
    tap(DesignCentre);
    EXPECT_TRUE(waitUntilPlayable(*this));
    EXPECT_FALSE(find<RushTutorial>());
}

TEST(ClockText, ShowsWholeSecondsAndWrapsItsMinutes)
{
    EXPECT_EQ(getStringForValue(65.9), "01:05");
    // 3725 s are 62 minutes and 5 seconds. There is no place for hours, so the minutes wrap to 02;
    // the fraction in the line above is dropped, not rounded.
    EXPECT_EQ(getStringForValue(3725), "02:05");
}

} // namespace
} // namespace quillo
