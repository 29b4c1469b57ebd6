/*
 * Checks how achievements are counted, unlocked, announced and kept. Tests either write a small
 * document before the launch or use the default one, then post events or play puzzles and compare
 * the document, the store's flags, the host calls and the pop-ups. The document has to be in place
 * before the launch, because that is when a test expects its text to take effect. Calls counted in
 * script add up over relaunches, which is how a repeated unlock would show.
 */
#include "engine/storage/Files.h"
#include "progress/AchievementManager.h"
#include "progress/AchievementToasts.h"
#include "support/GameTest.h"
#include "support/Playing.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace quillo {
namespace {

using testing::HasSubstr;

// Builds a document with a single achievement. The conditions are pasted in as raw JSON, so
// callers bring their own quotes and commas, and a bare 3 yields an entry of the wrong type.
// SaveAchievements writes the same layout, so the result also serves as the expected text.
std::string documentOf(const std::string& name, const std::string& accept, const std::string& disapprove = "")
{
    return R"({"Achievements":[{"AchievementId":"1","AchievementName":")" + name +
           R"(","Description":"d","AcceptanceConditions":[)" + accept + R"(],"DisapproveConditions":[)" + disapprove +
           R"(],"Completed":false}]})";
}

class AchievementTest : public GameTest {
protected:
    void launchWith(const std::string& text)
    {
        writeFileSafely(m_documentPath, text);
        launch();
    }

    const std::string m_documentPath = dataFolder + "/AchievementData.json";
};

TEST_F(AchievementTest, AnUnlockReachesTheHostOnceAndIsAnnouncedOnTheMenu)
{
    launchAsRegular([this] { platform->rendersImages = true; });
    open(PopUpType::Credits);
    achievements().post(AchievementEvent::Jackpot, 1);
    // The repeated event must bring neither a second unlock nor a second pop-up.
    achievements().post(AchievementEvent::Jackpot, 1);
    // The unlock happened behind the credits; its pop-up appears after they have closed.
    pressBack();
    settle();

    ASSERT_EQ(openPopUp(), PopUpType::Achievement);
    EXPECT_TRUE(shows("Lottery Winner"));
    expectShareOfTheScreen(translate("Share"));
    EXPECT_EQ(script.count("shareScreenShot 3"), 1);
    pressBack();
    settle();
    EXPECT_EQ(openPopUp(), PopUpType::None);

    // This text is no valid document, so the default with its locked achievements takes over. The
    // event earns the unlock again, yet the host's count stays at one, so the document cannot be
    // the only memory of it.
    launchWith("lost");
    achievements().post(AchievementEvent::Jackpot, 1);
    EXPECT_EQ(script.count("unlockAchievement"), 1);
    EXPECT_EQ(script.count("unlockAchievement 14"), 1);
    EXPECT_FALSE(me_bShareAchievement);
}

TEST_F(AchievementTest, OneEarnedInACareerPuzzleIsAnnouncedOnTheNextMenuAndNeverAgain)
{
    // A condition reads type, event, comparison, count and goal, separated by underscores. Here
    // 1499 of 1500 coins are counted, so the coins of one puzzle are enough.
    const std::string nearlyDug = documentOf("ZORBIX_DIGGER", R"("int_Coins_Greater_1499_1500")");
    // Far from the next level, whose pop-up would come first.
    const auto midLevel = [] {
        store().setInt(key::PlayerLevel, 5);
        store().setInt(key::XPCount, 140);
    };
    writeFileSafely(m_documentPath, nearlyDug);
    launchAsRegular(midLevel);
    press(translate("Play"));
    ASSERT_TRUE(solveByTaps(*this));
    ASSERT_TRUE(waitUntilPlayable(*this));
    // The host hears of it during the game, while the pop-up waits for the menu.
    EXPECT_EQ(script.count("unlockAchievement 12"), 1);
    EXPECT_EQ(openPopUp(), PopUpType::None);

    pressBack();
    // Just after the return the menu is still arriving, and the announcement must not come up yet.
    wait(0.55);
    EXPECT_EQ(openPopUp(), PopUpType::None);
    settle();
    ASSERT_EQ(openPopUp(), PopUpType::Achievement);
    EXPECT_TRUE(shows("Coin Digger"));
    EXPECT_TRUE(shows("Collect 1500 coins"));
    pressBack();
    settle();
    EXPECT_EQ(openPopUp(), PopUpType::None);
    wait(1);
    EXPECT_TRUE(findButton(translate("Play"))->isEnabled());

    // Another solved puzzle adds coins beyond the goal, and the return to the menu must stay
    // quiet.
    press(translate("Play"));
    ASSERT_TRUE(solveByTaps(*this));
    ASSERT_TRUE(waitUntilPlayable(*this));
    pressBack();
    wait(2);
    EXPECT_EQ(openPopUp(), PopUpType::None);

    // A document that lost the unlock earns it again, but tells no one.
    kill();
    // Writing after the kill keeps a running game from saving over the restored text. Preparing
    // the level again keeps a level-up out of the way.
    writeFileSafely(m_documentPath, nearlyDug);
    launchAsRegular(midLevel);
    press(translate("Play"));
    ASSERT_TRUE(solveByTaps(*this));
    ASSERT_TRUE(waitUntilPlayable(*this));
    EXPECT_THAT(*readFile(m_documentPath), HasSubstr(R"("Completed":true)"));
    EXPECT_EQ(script.count("unlockAchievement"), 1);
    EXPECT_FALSE(me_bShareAchievement);
}

TEST_F(AchievementTest, ADamagedDocumentGivesWayToTheDefaultAndUnlocksNothing)
{
    // The later cases are well-formed JSON with unusable conditions: a number for a text, no goal,
    // an unknown type, a goal that is no number and an infinite count.
    const std::string cases[] = {
        "",
        "[]",
        R"({"Achievements":[]})",
        R"({"Achievements":[7]})",
        R"({"Achievements":[{"AchievementName":"NOVICE"}]})",
        documentOf("NOVICE", "3"),
        documentOf("NOVICE", R"("int_Puzzle_Greater_0")"),
        documentOf("NOVICE", R"("long_Puzzle_Greater_0_1")"),
        documentOf("NOVICE", R"("int_Puzzle_Greater_0_x")"),
        documentOf("NOVICE", R"("float_Time_Greater_inf_1")"),
    };
    const std::string aside = m_documentPath + ".damaged";
    LoggedErrors errors;
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // A file left by the previous round would otherwise pass for the one this round should
        // produce.
        std::filesystem::remove(aside);
        launchWith(text);
        achievements();
        EXPECT_EQ(readFile(aside), text);
        EXPECT_THAT(errors.take(), testing::ElementsAre(m_documentPath + " is damaged; it was moved to " + aside));
        EXPECT_FALSE(achievements().CheckAllAchievementsComplete());
        // The written documents hold at most one achievement, so more than ten can only come from
        // the default.
        EXPECT_GT(achievements().GetAchievements().size(), 10U);
    }
    EXPECT_EQ(script.count("unlockAchievement"), 0);

    // With the default damaged too there is nothing to achieve, and a career puzzle still plays.
    replaceAsset("AchievementData/AchievementData.json", "{");
    writeFileSafely(m_documentPath, "");
    launchAsRegular();
    press(translate("Play"));
    ASSERT_TRUE(solveByTaps(*this));
    EXPECT_TRUE(waitUntilPlayable(*this));
    EXPECT_TRUE(achievements().GetAchievements().empty());
    // An empty list is itself one of the damaged cases above, so a later launch tries the default
    // again.
    EXPECT_EQ(readFile(m_documentPath), R"({"Achievements":[]})");
}

TEST_F(AchievementTest, CountsOfTheRightTypeAreKeptInTheConditionTexts)
{
    // An event counts only for conditions of its own type. The int condition reads 12.5 as 12,
    // ignores 12.0F and adds 3, giving 15; the unknown word "greater" is saved as None. The float
    // condition gets 0.5 + 12 = 12.5. Equal takes the new value, so 4 becomes 2 and not 6.
    launchWith(documentOf("SPRINT", R"("int_Time_greater_12.5_99","float_Time_Less_0.5_60","int_Language_Equal_4_9")"));
    achievements().OnAchievementUpdate("Time", 12.0F);
    achievements().OnAchievementUpdate("Time", 3);
    achievements().OnAchievementUpdate("Language", 2);
    achievements().SaveAchievements();
    EXPECT_EQ(readFile(m_documentPath),
              documentOf("SPRINT",
                         R"("int_Time_None_15_99","float_Time_Less_12.500000_60.000000","int_Language_Equal_2_9")"));
}

TEST_F(AchievementTest, ADisapproveConditionStartsTheCountAgainAndAnUnlistedNameOnlySetsItsFlag)
{
    launchWith(documentOf("DETECTIVE", R"("int_Word_Greater_0_2")", R"("int_Hint_Greater_0_1")"));
    // The hint meets the disapprove condition and sets the word count back to 0. The second word
    // therefore makes 1 of 2, where without the hint it would have finished the achievement.
    for (const char* event : {"Word", "Hint", "Word"})
        achievements().post(event, 1);
    EXPECT_FALSE(store().getBool("DETECTIVE"));

    // The count is now 2 with a goal of 2, so Greater is already met when the goal is reached.
    achievements().post("Word", 1);
    EXPECT_TRUE(store().getBool("DETECTIVE"));
    EXPECT_THAT(*readFile(m_documentPath), HasSubstr(R"("Completed":true)"));
    EXPECT_EQ(script.count("unlockAchievement"), 0);
    EXPECT_FALSE(me_bShareAchievement);
}

TEST_F(AchievementTest, TheBannerDropsIntoSightAndLeavesAgain)
{
    launchAsRegular();
    // The toast is created directly, with no unlock behind it. The caption is its description, and
    // the same label is measured after 1 and after 3.1 seconds.
    AchievementManager::createAchievementToast("HUSTLER");
    const Label* caption = findLabel("PLAYED 3 HOURS");
    ASSERT_TRUE(caption);
    wait(1);
    EXPECT_LT(screenCentreOf(*caption).y, 1000);
    wait(2.1);
    // A larger y is higher up, so the banner has risen again past the place where it entered view.
    EXPECT_GT(screenCentreOf(*caption).y, 1060);
}

} // namespace
} // namespace quillo
