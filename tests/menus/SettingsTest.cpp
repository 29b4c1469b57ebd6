/*
 * Works the switches, links, sign-in and cloud restore of the settings and saved-game pop-ups.
 * Presses go in through the user interface, requests to the host are counted in script, and the
 * host's answers are given by calling its callbacks by hand. Several tests relaunch to see that a
 * change was stored and not merely shown.
 */
#include "MenusTest.h"
#include "core/Links.h"
#include "core/ui/PlayerBadge.h"
#include "engine/scene/ProgressTimer.h"
#include "progress/StatsManager.h"

#include <gmock/gmock.h>

namespace quillo {
namespace {

using testing::ElementsAre;

// Starts each test with the settings already open; after a relaunch a test has to open them again
// itself.
class SettingsTest : public MenusTest {
protected:
    void SetUp() override
    {
        launchAsRegular();
        open(PopUpType::Settings);
    }
};

TEST_F(SettingsTest, TheSwitchesSurviveAKill)
{
    // The launch itself has reported the state to the host once, before any switch was touched.
    EXPECT_EQ(script.count("notificationStatus true"), 1);
    press("On.png");
    EXPECT_EQ(script.count("notificationStatus false"), 1);
    EXPECT_TRUE(me_bSound);
    // Both switches use the same picture. The first press turned the notifications off, so the one
    // "On.png" left belongs to the sound.
    press("On.png");
    EXPECT_FALSE(showsPicture("On.png"));

    launchToMenu();
    open(PopUpType::Settings);
    EXPECT_FALSE(showsPicture("On.png"));
    // The second report comes from the relaunch, which tells the host the stored state again.
    EXPECT_EQ(script.count("notificationStatus false"), 2);
    EXPECT_TRUE(platform->sounds.played.empty());
}

TEST_F(SettingsTest, RatingIsAskedForOnceAndThenBecomesFeedback)
{
    press("Rate Us");
    EXPECT_TRUE(shows("Send Feedback"));

    launchToMenu();
    open(PopUpType::Settings);
    press("Send Feedback");
    // The button was pressed once under each caption, but the rating request went out for the
    // first press alone.
    EXPECT_EQ(script.count("rateApp 1 Rate Quillo"), 1);
    EXPECT_THAT(platform->openedUrls, ElementsAre(links::ContactMail));
}

TEST_F(SettingsTest, SigningOutAndInHoldsThePopUpUntilTheHostAnswers)
{
    script.answers["isPlayServiceLoggedIn"] = true;
    // The caption still says "Sign In" from the time the pop-up opened. The host now reports a
    // signed-in player, so the press logs out.
    press("Sign In");
    EXPECT_EQ(script.count("playServicesLogOut"), 1) << "the host is asked anew at each press";
    // Back, a tap outside and the close button are tried while the logout is unanswered, and none
    // of them may close the pop-up.
    pressBack();
    tap(OutsideAnyPopUp);
    press(image::Close);
    settle();
    ASSERT_EQ(openPopUp(), PopUpType::Settings);

    script.answers["isPlayServiceLoggedIn"] = false;
    host().OnLogOutSuccess();
    press("Sign In");
    // A failed login leaves the pop-up open with its button working, so the next press sends the
    // second request.
    host().OnLogInFailed();
    press("Sign In");
    EXPECT_EQ(script.count("playServicesLogIn"), 2);

    host().OnLogInSuccess();
    EXPECT_TRUE(shows("Sign Out"));
    settle();
    EXPECT_EQ(openPopUp(), PopUpType::None);
}

TEST_F(SettingsTest, TheCreditsFollowAndTheirLinksLeaveThemOpen)
{
    press("Credits");
    settle();
    ASSERT_EQ(openPopUp(), PopUpType::Credits);
    // The credits replace the settings without giving the menu its buttons back in between.
    EXPECT_FALSE(buttonsAreOn());
    EXPECT_TRUE(shows("Version : 1.0.0"));

    press(" : QUILLO@EXAMPLE.ORG");
    press("PRIVACY POLICY");
    EXPECT_THAT(platform->openedUrls, ElementsAre(links::ContactMail, links::PrivacyPolicy));

    press(image::Close);
    settle();
    EXPECT_EQ(openPopUp(), PopUpType::None);
}

TEST_F(SettingsTest, ACloudSaveThatArrivesIsRestoredInEveryLanguage)
{
    // Level 7 runs from 310 to 430 experience.
    script.answers["getDataFromCloud"] = std::string(R"({"Stats": {
        "CoinsCount": 900, "StarsCount": 7, "XPCount": 370,
        "LanguageStats": {"ODIA": {"PuzzleCount": 41}},
        "RushLanguageStats": {"PUNJABI": {"BestScore": 30}}}})");
    // The callback arrives with no request from the pop-up, and the data is still fetched, applied
    // and shown.
    host().OnDataSyncSuccess();
    settle();
    EXPECT_EQ(openPopUp(), PopUpType::None);
    EXPECT_TRUE(shows("900"));
    const PlayerBadge& badge = *find<PlayerBadge>();
    EXPECT_TRUE(findLabel("7", find<PlayerBadge>()));
    // Progress is measured within the level: (370 - 310) / (430 - 310) = 60 / 120, or 50 percent.
    EXPECT_FLOAT_EQ(badge.getLevelRing().getPercentage(), 50);

    launchToMenu();
    EXPECT_EQ(storedCoins(), 900);
    EXPECT_EQ(stats().getStatsObserver()->getLanguageStats("ODIA").puzzleCount, 41);
    EXPECT_EQ(stats().getStatsObserver()->getRushLanguageStats("PUNJABI").bestScore, 30);
}

using SavedGameTest = MenusTest;

TEST_F(SavedGameTest, NothingButAGoodCloudSaveChangesTheProgress)
{
    launchAsRegular();
    // Saving first gives getStatsData a text that later results can be compared with.
    stats().SaveStats();
    const std::string before = stats().getStatsData();
    // Runs one full restore and returns the resulting text. The answer is a pointer to a member
    // function, so the same steps serve success and failure. Back is pressed while the answer is
    // pending and must leave the pop-up open.
    const auto restore = [this](const char* cloudText, void (InterfaceManager::*answer)()) {
        script.answers["getDataFromCloud"] = std::string(cloudText);
        open(PopUpType::SavedGame);
        press("Yes");
        pressBack();
        settle();
        EXPECT_EQ(openPopUp(), PopUpType::SavedGame);
        (host().*answer)();
        settle();
        EXPECT_EQ(openPopUp(), PopUpType::None);
        return stats().getStatsData();
    };

    // The samples range from no text and invalid UTF-8 to a cut-off object and well-formed JSON
    // with values of the wrong type.
    for (const char* garbage : {"", "\xff{{", "[1]", R"({"Stats": 7})", R"({"Stats": {"CoinsCount": 9)",
                                R"({"Stats": {"CoinsCount": "lots", "LanguageStats": {"HINDI": 3}}})"}) {
        EXPECT_EQ(restore(garbage, &InterfaceManager::OnDataSyncSuccess), before) << garbage;
    }

    const char* good = R"({"Stats": {"CoinsCount": 9}})";
    // Valid data does not count when the host reports a failure; the same text is accepted one
    // line later.
    EXPECT_EQ(restore(good, &InterfaceManager::OnDataSyncFailed), before);
    EXPECT_NE(restore(good, &InterfaceManager::OnDataSyncSuccess), before);
    EXPECT_EQ(storedCoins(), 9);
    // Six unusable texts and two rounds with the good one make eight requests.
    EXPECT_EQ(script.count("showCloudData"), 8);
}

} // namespace
} // namespace quillo
