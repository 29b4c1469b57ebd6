/*
 * Plays the career mode from launch through solves, hints, skips and relaunches, and checks what
 * the player sees, what is stored and what is asked of the host. Most tests set stored numbers in
 * a prepare step, start the career and then act through the screen. Calling startCareer again in a
 * test serves as a relaunch on the same stored progress. The scripted host records requests and
 * supplies answers, so its answers must be set before the action that asks for them.
 */
#include "BoardTest.h"

#include "core/Languages.h"
#include "menus/MenuScene.h"
#include "progress/StatsManager.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace quillo {
namespace {

using CareerTest = BoardTest;

// A neat solve earns 7 XP and 2 coins. From 125 coins the first gives 127; the second brings the
// XP to 14, past the threshold of 10, and its level-up adds 10 more, hence "+12" and 139.
TEST_F(CareerTest, TwoNeatSolvesReachLevelTwoAndARelaunchGoesOnFromThere)
{
    startCareer();
    ASSERT_TRUE(solveByTaps(*this));
    waitForNextBoard();
    ASSERT_TRUE(solveByDrag(*this));
    ASSERT_TRUE(waitUntil([this] { return shows("+12") && shows("+7 XP") && shows("139"); }));
    ASSERT_TRUE(waitUntil([this] { return openPopUp() == PopUpType::LevelUp; }));
    EXPECT_EQ(gameState(), eGameState::Answered);
    EXPECT_EQ(script.count("submitLevel 2"), 1);
    EXPECT_EQ(script.count("postAnalyticsEvents LevelUp LevelUp LevelUp_02"), 1);
    EXPECT_EQ(script.count("saveDataToCloud"), 2);
    waitForNextBoard();
    // Read before the relaunch, to prove that the same third puzzle comes back.
    const std::vector<std::string> third = solutionOf(*this);

    startCareer();
    EXPECT_EQ(me_iXPCount, 14);
    EXPECT_EQ(me_iLevelNumber, 2);
    EXPECT_EQ(me_iCoinCount, 139);
    EXPECT_EQ(me_iLevelEnglish, 3);
    EXPECT_EQ(solutionOf(*this), third);
}

// The waits are 0, 0.25, 0.5 and 0.75 seconds, so the first puzzle takes well under a second and
// would be recorded as 0 if times were cut to whole seconds.
TEST_F(CareerTest, EachPuzzleRecordsTheTimeThatItWasPlayedEvenUnderASecond)
{
    clockPlayIn(GAME_CAREER);
    startCareer();
    double played = 0;
    for (int puzzle = 0; puzzle < 4; ++puzzle) {
        wait(0.25 * puzzle);
        ASSERT_TRUE(solveByTaps(*this));
        // Read before the next board is awaited, so the pause between puzzles is not in it. The
        // last reading covers all four puzzles and is compared with the recorded total.
        played = secondsPlayed();
        waitForNextBoard();
    }

    const LanguageStats record = stats().getStatsObserver()->getLanguageStats("ENGLISH");
    EXPECT_GT(record.times.shortest, 0);
    EXPECT_LT(record.times.shortest, 1);
    EXPECT_NEAR(record.times.total, played, 0.05);
    EXPECT_NEAR(timeToldToAchievements(), played, 0.05);
}

TEST_F(CareerTest, TheAnalyticsLabelNamesThePuzzleJustSolvedAlsoAfterARelaunch)
{
    const auto endedWithLabel = [this](const Callback& end, const std::string& label) {
        // Clearing the requests makes each count of 1 belong to this ending alone.
        script.requests.clear();
        end();
        waitForNextBoard();
        for (const char* event : {"LevelsCompleted", "HintsUsed", "TimeUsed"})
            EXPECT_EQ(script.count(std::string("postAnalyticsEvents ") + event + " ENGLISH " + label), 1) << event;
    };
    const Callback solve = [this] { EXPECT_TRUE(solveByTaps(*this)); };
    startCareer(with(key::Coins, SkipPrice));
    endedWithLabel(solve, "Level_0001");
    endedWithLabel(
        [this] {
            ASSERT_TRUE(waitUntilPlayable(*this));
            pressSkip();
        },
        "Level_0002");

    startCareer(with("LEVEL_ENGLISH", 37));
    EXPECT_EQ(me_LanguageLevel, "Level_0037");
    endedWithLabel(solve, "Level_0037");
}

// The threshold is 10 XP: 2 + 7 = 9 stays on level 1, while 3 + 7 = 10 reaches level 2 and adds 10
// coins to the usual 2. Two wasted moves cost nothing; a third, or a hint, lowers the reward to 5
// XP and 1 coin.
TEST_F(CareerTest, RewardsDependOnMovesAndHintsAndTheLevelRisesAtItsThreshold)
{
    const struct {
        int wastedMoves;
        bool hint;
        int experienceBefore, experience, coins, level;
    } cases[] = {
        {2, false, 2, 9, 2, 1}, {3, false, 0, 5, 1, 1}, {0, true, 0, 5, 1 - HintPrice, 1}, {0, false, 3, 10, 12, 2}};

    for (const auto& expected : cases) {
        startCareer(with(key::XPCount, expected.experienceBefore));
        // Stored coins carry over from case to case, so only the difference can be checked.
        const int coinsBefore = storedCoins();
        for (int move = 0; move < expected.wastedMoves; ++move) {
            // Placing the right first letter and taking it back wastes a move yet leaves the row
            // empty for the solve.
            tapLetters(*this, {solutionOf(*this).front()});
            tapSlot(0);
        }
        if (expected.hint)
            pressHint();
        ASSERT_TRUE(solveByTaps(*this));
        wait(2);
        EXPECT_EQ(store().getInt(key::XPCount), expected.experience);
        EXPECT_EQ(storedCoins() - coinsBefore, expected.coins);
        EXPECT_EQ(store().getInt(key::PlayerLevel), expected.level);
    }
}

// A reward added to the largest int would overflow; the counts have to stay put instead, both in
// memory and when stored.
TEST_F(CareerTest, CountsAtTheirLimitStayThere)
{
    constexpr int Most = std::numeric_limits<int>::max();
    const auto counts = {key::Coins, key::XPCount, key::TotalPuzzlePlayed};
    startCareer([&counts] {
        for (const char* count : counts)
            store().setInt(count, Most);
    });
    ASSERT_TRUE(solveByTaps(*this));
    waitForNextBoard();
    for (const char* count : counts)
        EXPECT_EQ(store().getInt(count), Most) << count;
}

TEST_F(CareerTest, ATapOrTheBackKeyCutsThePauseShortAndPaysOnce)
{
    // At level 1 the second solve would reach 14 XP and bring a level-up's extra coins. Starting
    // at level 5 keeps the sums at 127 and 129.
    startCareer(with(key::PlayerLevel, 5));
    int solved = 0;
    for (const Callback& hurry : {Callback([this] { tap(BareCorner); }), Callback([this] { pressBack(); })}) {
        ASSERT_TRUE(solveByTaps(*this));
        hurry();
        // The second tap or key press lands after the pause was already cut short, and must
        // neither pay again nor leave the board.
        hurry();
        wait(0.75);
        EXPECT_EQ(me_iTotalPuzzlePlayed, ++solved);
        waitForNextBoard();
        EXPECT_EQ(storedCoins(), 125 + 2 * solved);
    }
}

// Treats the end of a puzzle as one transaction. For each kind of ending it records the stored
// values before and after, then replays the ending, kills the game at several moments and accepts
// only one of those two records.
TEST_F(CareerTest, AKillAtAnyMomentOfTheEndOfAPuzzleLeavesItUnpaidOrTheNextOnePaid)
{
    const std::vector<std::string> banked{
        Languages.front().levelKey(), key::Coins,        key::XPCount, key::PlayerLevel,
        key::TotalPuzzlePlayed,       key::DeepLinkCount};
    // Reads the values after a kill and a relaunch, so it sees what was really saved, not what the
    // game held in memory.
    const auto storedAfterARelaunch = [&] {
        kill();
        launchToMenu();
        std::vector<int> values;
        for (const std::string& name : banked)
            values.push_back(store().getInt(name));
        values.push_back(stats().getStatsObserver()->getLanguageStats("ENGLISH").puzzleCount);
        return values;
    };
    const struct {
        const char* end;
        Callback prepare;
        Callback play;
    } ends[] = {
        {"a solve", {}, [this] { ASSERT_TRUE(solveByTaps(*this)); }},
        {"a level-up", with(key::XPCount, 3), [this] { ASSERT_TRUE(solveByTaps(*this)); }},
        {"a paid skip", with(key::Coins, 300), [this] { pressSkip(); }},
    };
    // After the fourth letter or the press. By the last the next puzzle is being played.
    const double killMoments[] = {0.3, 0.8, 1.3, 1.6, 2.2, 2.7, 4};

    for (const auto& [end, prepare, play] : ends) {
        SCOPED_TRACE(end);
        const auto startAfresh = [&] {
            // The running game is killed before its folder is removed, so that it is no longer
            // there to write into the fresh one.
            kill();
            std::filesystem::remove_all(dataFolder);
            std::filesystem::create_directory(dataFolder);
            startCareer(prepare);
        };
        startAfresh();
        const std::vector<int> unpaid = storedAfterARelaunch();
        startAfresh();
        play();
        waitForNextBoard();
        const std::vector<int> paid = storedAfterARelaunch();
        // If both records were equal, the comparison below would pass without proving anything.
        ASSERT_NE(paid, unpaid);

        for (const double moment : killMoments) {
            SCOPED_TRACE(testing::Message() << "killed " << moment << " s after");
            startAfresh();
            play();
            wait(moment);
            // Whole lists are compared, so a mixture such as a raised level counter with the old
            // coins fails.
            EXPECT_THAT(storedAfterARelaunch(), testing::AnyOf(unpaid, paid));
        }
    }
}

// One free hint and the price of one more cover two presses, which reveal P and L. The third press
// finds no coins and brings the offer, leaving the row as it was.
TEST_F(CareerTest, FreeHintsGoFirstThenCoinsThenTheOffer)
{
    startCareer([] {
        store().setInt(key::FreeHintCount, 1);
        store().setInt(key::Coins, HintPrice);
    });
    EXPECT_TRUE(shows("Free Hint X1"));
    pressHint();
    EXPECT_TRUE(shows("Hint"));
    EXPECT_EQ(store().getInt(key::FreeHintCount), 0);
    EXPECT_EQ(storedCoins(), HintPrice);
    pressHint();
    EXPECT_EQ(storedCoins(), 0);
    pressHint();
    EXPECT_EQ(openPopUp(), PopUpType::NotEnoughCoins);
    EXPECT_EQ(row(), "PL__");

    settle();
    // The open offer holds play, so this letter must not reach the row.
    tapLetters(*this, {"A"});
    EXPECT_EQ(row(), "PL__");
    creditCoins(70);
    EXPECT_TRUE(findLabel("70", &hud()));
}

// The player has one coin less than a hint costs. The 30 granted coins cover the missing one and
// leave 29 after the hint.
TEST_F(CareerTest, TheHostsOfferHoldsPlayUntilItIsAnswered)
{
    script.answers["isPromotionOfferAvailable"] = true;
    startCareer(with(key::Coins, HintPrice - 1));
    pressHint();
    EXPECT_EQ(script.count("showCrossPromotionOffer"), 1);
    EXPECT_EQ(gameState(), eGameState::Paused);

    host().OnPromotionOfferSuccess(30);
    step(2);
    EXPECT_TRUE(shows("+30"));
    pressHint();
    EXPECT_EQ(storedCoins(), 29);
}

TEST_F(CareerTest, APaidSkipCannotBeDisturbedAndEarnsNothing)
{
    startCareer(with(key::Coins, 300));
    // A wrong letter is put down first, to show that the skip replaces it with the answer.
    tapLetters(*this, {"Y"});
    pressSkip();
    EXPECT_TRUE(findLabel("200", &hud()));
    // After the skip is paid, every one of these inputs must be ignored: a second skip would take
    // the coins below 200, and the avatar or the back key would open a pop-up or leave the board.
    pressHint();
    pressSkip();
    tapSlot(0);
    press(image::RoundAvatarPlate);
    pressBack();
    EXPECT_EQ(row(), "PLAY");
    EXPECT_EQ(openPopUp(), PopUpType::None);

    waitForNextBoard();
    EXPECT_TRUE(find<HudLayer>());
    EXPECT_EQ(storedCoins(), 200);
    EXPECT_EQ(me_iXPCount, 0);
    EXPECT_EQ(me_iLevelEnglish, 2);
    EXPECT_EQ(store().getInt(key::TotalPuzzlePlayed), 1);
}

TEST_F(CareerTest, WithoutTheCoinsASkipIsHadForAVideo)
{
    script.answers["isVideoAdsAvailable"] = true;
    startCareer(with(key::Coins, SkipPrice - 1));
    pressSkip();
    settle();
    press(translate("WatchVideo"));
    host().OnVideoAdsSuccess();
    waitForNextBoard();
    EXPECT_EQ(me_iLevelEnglish, 2);
    EXPECT_EQ(storedCoins(), SkipPrice - 1);
}

// Follows one player who does nothing. By play time, the hint cue starts between about 19 and 22
// seconds, the skip cue has replaced it by about 43, and the offer comes after roughly another 20.
TEST_F(CareerTest, AStuckPlayerIsCuedToHintThenToSkipThenOfferedASkipOnce)
{
    const auto pulses = [this](const char* icon) {
        const MenuItem* button = findButton(icon);
        return waitUntil([button] { return button->getScale().x > 1.05F; }, 0.75);
    };

    startCareer(with(key::TotalPuzzlePlayed, 5));
    open(PopUpType::Credits);
    // These 30 seconds pass under a pop-up and must not count; otherwise the hint would already
    // pulse at the first check.
    wait(30);
    pressBack();
    wait(18);
    EXPECT_FALSE(pulses("HintIcon.png"));
    wait(3);
    EXPECT_TRUE(pulses("HintIcon.png"));
    wait(20);
    EXPECT_FALSE(pulses("HintIcon.png"));
    EXPECT_TRUE(pulses("SkipIcon.png"));
    wait(16);
    EXPECT_EQ(openPopUp(), PopUpType::None);
    wait(5);
    EXPECT_EQ(openPopUp(), PopUpType::Skip);
    EXPECT_FALSE(pulses("SkipIcon.png"));
    pressBack();
    // Another five seconds without the pop-up show that the offer is not repeated at once.
    wait(5);
    EXPECT_EQ(gameState(), eGameState::Playing);

    // With 4 puzzles played instead of 5, even 65 idle seconds bring no offer.
    startCareer(with(key::TotalPuzzlePlayed, 4));
    wait(65);
    EXPECT_EQ(openPopUp(), PopUpType::None);
}

TEST_F(CareerTest, TheProfileButtonRemindsOnlyAPlayerWhoIsSignedOutAtThePress)
{
    startCareer([] { store().setBool(key::RemindSignIn, true); });
    press(image::RoundAvatarPlate);
    EXPECT_EQ(openPopUp(), PopUpType::SignIn);
    settle();
    pressBack();
    settle();

    // The answer changes while the board is open, so the second press shows that the sign-in state
    // is asked for anew and not remembered from the first.
    script.answers["isPlayServiceLoggedIn"] = true;
    press(image::RoundAvatarPlate);
    EXPECT_EQ(openPopUp(), PopUpType::Profile);
    settle();
    store().setString(key::ProfileName, "Asha");
    pressBack();
    settle();
    EXPECT_TRUE(shows("Asha"));

    pressBack();
    EXPECT_TRUE(find<MenuScene>());
}

TEST_F(CareerTest, TheHiddenShareButtonPausesTheOthersForAMoment)
{
    startCareer();
    hud().OnShareButtonPressed();
    // This press falls in the pause and must do nothing. The one after 0.25 seconds works, and a
    // single revealed letter proves that only one of the two counted.
    pressHint();
    EXPECT_EQ(script.count("shareScreenShot 2"), 1);
    wait(0.25);
    pressHint();
    EXPECT_EQ(row(), "P___");
}

} // namespace
} // namespace quillo
