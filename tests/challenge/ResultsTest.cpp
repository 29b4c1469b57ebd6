/*
 * Plays challenge runs through to their results and checks what is shown, stored and sent to the
 * platform. The script keeps the requests that the game made, so their counts show whether
 * something happened once or twice, and host() delivers the answer to a video. Several tests kill
 * the app and launch it again on the same data, to see that a finished run is banked exactly once.
 * The shared fixture starts and ends the runs.
 */
#include "ChallengeTest.h"
#include "board/TimedModes.h"
#include "engine/storage/Files.h"
#include "menus/MenuLayer.h"
#include "progress/StatsManager.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace quillo {
namespace {

class Results : public ChallengeTest {
protected:
    // Searches the pop-up alone, since the board behind it may show the same number.
    bool resultsShow(std::string_view text) const { return findLabel(text, popUps()->getPopUp()) != nullptr; }
};

TEST_F(Results, TheBestScoreReachesTheLanguagesLeaderboardAndSurvivesAKill)
{
    const Callback inTamil = [] { store().setString(key::Language, "TAMIL"); };
    // The menu's picture at the old balance is on disk.
    startRun(0, [&] {
        platform->rendersImages = true;
        inTamil();
    });
    solve(2);
    quitToResults();
    // Two perfect solves at 5 points make 10. The number before it is the leaderboard, 5 for Tamil
    // where the English runs below use 1.
    EXPECT_EQ(script.count("submitScore 5 10"), 1);
    EXPECT_EQ(script.count("saveDataToCloud"), 1);
    EXPECT_TRUE(resultsShow(translate("NewHighScore")));
    expectShareOfTheScreen("Share_Icon.png");
    EXPECT_EQ(script.count("shareScreenShot 3"), 1);

    launchAsRegular(inTamil);
    // Each solve pays 3 coins, and the balance has outlived the kill.
    EXPECT_EQ(storedCoins(), 6);
    enterChallenge();
    // The new run already shows the stored best score, before anything is solved.
    EXPECT_TRUE(shows("10"));
    solve();
    quitToResults();
    EXPECT_TRUE(resultsShow("5"));
    EXPECT_TRUE(resultsShow("10"));
    EXPECT_FALSE(resultsShow(translate("NewHighScore")));
    press("Leaderboard_Icon.png");
    EXPECT_EQ(script.count("showLeaderboard 5"), 1);
}

TEST_F(Results, AnEmptyRunIsNoRecordAndHasNoPuzzleTimes)
{
    startRun(0);
    quitToResults();
    EXPECT_TRUE(resultsShow(": - - - - -"));
    EXPECT_FALSE(resultsShow(translate("NewHighScore")));
    // A score of zero is submitted all the same, though it is no record.
    EXPECT_EQ(script.count("submitScore 1 0"), 1);
}

TEST_F(Results, ShowTheTimesOfTheRun)
{
    startRun(0);
    wait(6);
    solve();
    wait(2);
    quitToResults();
    // Six seconds on the solved puzzle and two on the one left open make eight. The changeover
    // that solve() waits out is not counted.
    EXPECT_TRUE(resultsShow("00:08"));
    EXPECT_TRUE(resultsShow(": 00:02"));
    EXPECT_TRUE(resultsShow(": 00:06"));
}

TEST_F(Results, ARunOfQuickSolvesIsTheTimeThatItWasPlayedOnScreenInTheRecordAndToTheAchievements)
{
    clockPlayIn(GAME_RUSH);
    startRun(0);
    for (int puzzle = 0; puzzle < 30; ++puzzle) {
        // The waits go 0, 0.2, 0.4, 0.6 and round again, 8.6 s over 30 puzzles; tapping adds the
        // rest.
        wait(0.2 * (puzzle % 4));
        solve();
    }
    quitToResults();

    // Each of these puzzles took less than a second; counted in whole seconds, the run came to about nothing.
    const double played = secondsPlayed();
    ASSERT_GT(played, 12);
    EXPECT_TRUE(resultsShow(getStringForValue(static_cast<float>(played))));
    const RushLanguageStats record = stats().getStatsObserver()->getRushLanguageStats("ENGLISH");
    EXPECT_NEAR(record.times.total, played, 0.05);
    EXPECT_NEAR(timeToldToAchievements(), played, 0.05);
}

TEST_F(Results, AWatchedVideoTriplesTheRunsCoinsOnce)
{
    startRun(0);
    solve(2);
    quitToResults();

    press("X3");
    // A failed video pays nothing but leaves the button usable.
    host().OnVideoAdsFailed();
    EXPECT_EQ(storedCoins(), 6);

    press("X3");
    // While the video is awaited, the back key, a tap outside and the home button must all leave
    // the pop-up where it is.
    pressBack();
    tap({10, 500});
    press("HomeIcon_Big.png");
    ASSERT_TRUE(popUps()->isAtRest());
    host().OnVideoAdsSuccess();
    // The second success finds nothing left to pay: 6 coins plus twice 6 make 18, not 30.
    host().OnVideoAdsSuccess();
    EXPECT_EQ(storedCoins(), 18);
    step();
    EXPECT_TRUE(resultsShow("+12"));
    // The button is spent, so the count stays at two requests, the failed one and the paid one.
    press("X3");
    pressBack();
    EXPECT_EQ(script.count("showInterstitial 5"), 2);

    wait(2.1);
    EXPECT_TRUE(resultsShow("+18"));
    EXPECT_FALSE(findButton("X3"));
    press("HomeIcon_Big.png");
    EXPECT_TRUE(waitUntil([this] { return find<MenuLayer>() != nullptr; }));
}

TEST_F(Results, KeepTheRunsAchievementProgressThroughAKill)
{
    // Out of reach, so that only the counts change. The last one's count starts again at the end of every run.
    const std::pair<std::string, std::string> conditions[] = {
        {"int_Session_Greater_0_99", ""},
        {"int_Puzzle_Greater_0_99", ""},
        {"int_Coins_Greater_0_999", ""},
        {"int_CCoins_Greater_0_999", ""},
        {"int_Word_Greater_3_50", "int_Session_Greater_0_1"},
    };
    std::string document;
    for (const auto& [accept, disapprove] : conditions) {
        document += std::string(document.empty() ? "" : ",") +
                    R"({"AchievementId":"1","AchievementName":"GOAL","Description":"d",)" +
                    R"("AcceptanceConditions":[")" + accept + R"("],"DisapproveConditions":[)" +
                    (disapprove.empty() ? "" : '"' + disapprove + '"') + R"(],"Completed":false})";
    }
    const std::string path = dataFolder + "/AchievementData.json";
    // Written before the launch, so that the game loads these goals and counts on from them.
    writeFileSafely(path, R"({"Achievements":[)" + document + "]}");

    script.answers["isVideoAdsAvailable"] = true;
    startRun(0);
    solve(2);
    quitToResults();
    // Read before the video pays. The run's 6 coins count under int_Coins and the 12 from the
    // video under int_CCoins.
    const int runCoins = storedCoins();
    press("X3");
    host().OnVideoAdsSuccess();
    kill();

    launch();
    const std::string saved = readFile(path).value_or("");
    for (const std::string& counted : std::vector<std::string>{
             "int_Session_Greater_1_99", "int_Puzzle_Greater_1_99", formatText("int_Coins_Greater_%d_999", runCoins),
             formatText("int_CCoins_Greater_%d_999", 2 * runCoins),
             std::string(R"("int_Word_Greater_0_50"],"DisapproveConditions":["int_Session_Greater_0_1"])")})
        EXPECT_THAT(saved, testing::HasSubstr(counted));
}

TEST_F(Results, ARunKilledBeforeItsResultsAreReadIsStillOneSessionAndOneScore)
{
    const Callback nearALevel = [] {
        store().setInt(key::PlayerLevel, 1);
        // The first threshold is 10, so the 3 points of a single solve are enough to level up.
        store().setInt(key::XPCount, 9);
    };
    const struct {
        const char* moment;
        Callback prepare;
        std::function<bool()> reached;
    } kills[] = {
        {"as the ring fills", nearALevel, [] { return true; }},
        {"with the level-up up", nearALevel, [this] { return waitFor(PopUpType::LevelUp); }},
        {"with the results up", {}, [this] { return waitFor(PopUpType::RushComplete); }},
    };
    for (const auto& [moment, prepare, reached] : kills) {
        SCOPED_TRACE(moment);
        // The old app has to be gone before its folder is emptied, and the requests are cleared so
        // that the counts below belong to this round.
        kill();
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directory(dataFolder);
        script.requests.clear();
        startRun(0, prepare);
        solve();
        pressBack();
        pressBack();
        ASSERT_TRUE(waitUntil([] { return storedCoins() > 0; })); // The run is banked.
        ASSERT_TRUE(reached());
        kill();
        // Read before the next launch, so that it shows what the killed app itself had written.
        const auto documented = countersInTheDocument();

        launchAsRegular();
        // The relaunch must neither drop the run nor bank, submit or upload it a second time.
        EXPECT_EQ(me_iTotalSessionPlayed, 1);
        EXPECT_EQ(stats().getStatsObserver()->getRushLanguageStats("ENGLISH").sessionCount, 1);
        EXPECT_EQ(script.count("submitScore 1 5"), 1);
        EXPECT_EQ(script.count("saveDataToCloud"), 1);
        EXPECT_EQ(documented, countersInTheStore());
    }
}

TEST_F(Results, KilledRunsAddNothingUpTowardsTheGoalsOfOneRun)
{
    // Three runs of 20 words, each killed in play: together they would be a marathon of 50.
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        startRun(0);
        solve(20);
        kill();
    }
    launchAsRegular();
    EXPECT_FALSE(store().getBool("MARATHON_PLAYAR"));
    EXPECT_EQ(script.count("unlockAchievement 5"), 0);
    const std::string saved = readFile(dataFolder + "/AchievementData.json").value_or("");
    // The saved count is 20, that of one run; added up it would be 60, past the goal.
    EXPECT_THAT(saved,
                testing::HasSubstr(R"("int_Word_Greater_20_50"],"DisapproveConditions":["int_Session_Greater_0_1"])"));
}

TEST_F(Results, TakeNoInputAtFirstAndThenReplayStartsAFreshRun)
{
    // Just enough coins for the revive to be offered. It is left to run out each time.
    startRun(RevivePrice);
    solve();
    ASSERT_TRUE(waitFor(PopUpType::Revive));
    ASSERT_TRUE(waitFor(PopUpType::RushComplete));
    // The results have only just slid in, so this press and the back key do nothing.
    press("Repeat_CW.png");
    pressBack();
    ASSERT_TRUE(popUps()->isAtRest());

    wait(0.6);
    press("Repeat_CW.png");
    ASSERT_TRUE(waitUntilPlayable(*this));
    EXPECT_EQ(score(), 0);
    EXPECT_NEAR(gauge(), LifeBarParentLayer::Full, 0.3);
    ASSERT_TRUE(waitFor(PopUpType::Revive));
    ASSERT_TRUE(waitFor(PopUpType::RushComplete));

    // Only the first run had a solve, worth 3 coins, but both count as sessions.
    EXPECT_EQ(storedCoins(), RevivePrice + 3);
    EXPECT_EQ(store().getInt(key::TotalSessionPlayed), 2);
    EXPECT_EQ(store().getInt(key::InterstitialCount), 2);
    EXPECT_TRUE(me_bShowAds);
}

TEST_F(Results, AskForANativeAdOverTheTip)
{
    // The position and size in the expected request depend on the frame, so it is fixed before the
    // launch.
    frameSize = {1080, 1920};
    startRun(0);
    quitToResults();
    EXPECT_EQ(script.count("showNativeAds 2 812 174 133 1248"), 1);
}

} // namespace
} // namespace quillo
