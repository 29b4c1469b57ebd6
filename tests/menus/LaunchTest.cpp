/*
 * Follows the game from its start to the menu: the splash, the curtain of MenuSplash over the new
 * menu, and whatever the menu then opens by itself. The tests prepare the store in the callback of
 * a launch, or launch twice so that the second start finds what the first one left. A plain
 * launch() leaves the game at its beginning, which lets a test watch the timed steps. What the
 * player would see is read from the scene, and what the host was asked is read from
 * script.requests.
 */
#include "MenusTest.h"
#include "board/GameScene.h"
#include "core/Moments.h"
#include "menus/MenuSplash.h"
#include "menus/SplashScene.h"

namespace quillo {
namespace {

using LaunchTest = MenusTest;

TEST_F(LaunchTest, SplashSpeaksTheStoredLanguageLoadsTheSettingsAndHandsOver)
{
    launchAsRegular([] {
        store().setString(key::Language, "TAMIL");
        store().setBool(key::Sound, false);
    });
    // The second start keeps the language and sound stored above and stops early enough to see the
    // splash before the settings are loaded.
    launch();
    EXPECT_TRUE(shows("4 எழுத்து விளையாட்டு"));
    // Still off here and on 0.6 seconds later, which dates the loading of the settings to the time
    // between.
    EXPECT_FALSE(me_bAds);

    wait(0.6);
    EXPECT_TRUE(me_bAds);
    EXPECT_FALSE(me_bSound);
    EXPECT_FALSE(translate("Play").empty());
    EXPECT_EQ(me_ScreenshotPath, dataFolder + "/screenshot.png");

    // The back key must not cut the splash short: it still stands after 0.6 + 1.7 = 2.3 seconds
    // and has given way to the curtain by 2.6.
    pressBack();
    wait(1.7);
    EXPECT_TRUE(find<SplashScene>());
    wait(0.3);
    EXPECT_TRUE(find<MenuSplash>());
    wait(1);
    EXPECT_TRUE(find<MenuLayer>());
    EXPECT_FALSE(find<MenuSplash>());
}

TEST_F(LaunchTest, ANewDayReopensTheSharesAndAnyOtherShowsAnAdvertisement)
{
    constexpr std::time_t Day = SecondsPerDay;
    const std::string now = formatMoment(StartTime);
    // The first two rows put the change to a new day between 11 and 13 hours. The stored time
    // moves to now on a new day and for a launch in the future, and otherwise stays as it was.
    const struct {
        std::string lastLaunch;
        bool isNewDay;
        std::string stored;
    } cases[] = {
        {formatMoment(StartTime - 11 * SecondsPerHour), false, formatMoment(StartTime - 11 * SecondsPerHour)},
        {formatMoment(StartTime - 13 * SecondsPerHour), true, now},
        {formatMoment(StartTime - 365 * Day), true, now},
        // A launch still to come is this one, so that tomorrow's is a new day.
        {formatMoment(StartTime + 3 * Day), false, now},
        {"not a date", true, now},
    };
    const std::array shares{key::FacebookShareOpen, key::WhatsAppShareOpen, key::SkipShareOpen};

    for (const auto& [lastLaunch, isNewDay, stored] : cases) {
        SCOPED_TRACE(lastLaunch);
        script.requests.clear();
        launchAsRegular([&, text = lastLaunch] {
            // All the shares start closed, so a true value afterwards can only come from the
            // launch.
            store().setString(key::LaunchAdsShowTime, text);
            for (const char* share : shares)
                store().setBool(share, false);
        });
        EXPECT_EQ(script.count("showInterstitial 3"), isNewDay ? 0 : 1);
        EXPECT_EQ(store().getString(key::LaunchAdsShowTime), stored);
        for (const char* share : shares)
            EXPECT_EQ(store().getBool(share), isNewDay);
    }
}

TEST_F(LaunchTest, TheFirstRunInsistsOnALanguageAndThenStartsAPuzzle)
{
    launchToMenu();
    ASSERT_EQ(openPopUp(), PopUpType::Language);
    EXPECT_FALSE(findButton(image::Close));
    // Neither the back key nor a tap beside the pop-up may close the first picker.
    pressBack();
    tap(OutsideAnyPopUp);
    settle();
    ASSERT_EQ(openPopUp(), PopUpType::Language);

    launchToMenu();
    ASSERT_EQ(openPopUp(), PopUpType::Language) << "quitting at the picker must not skip it";

    press("தமிழ்");
    settle();
    EXPECT_TRUE(find<GameScene>());
    EXPECT_EQ(me_Language, "TAMIL");
}

TEST_F(LaunchTest, WhileTheCurtainIsUpATouchDoesNothing)
{
    using Launch = void (TestGame::*)(const Callback&);
    // Both launches share one signature, so a member pointer can select how each run reaches the
    // menu.
    const std::pair<const char*, Launch> runs[] = {
        {"over the first language picker", &TestGame::launchToMenu},
        {"over the buttons", &TestGame::launchAsRegular},
    };
    for (const auto& [run, launchOnce] : runs) {
        SCOPED_TRACE(run);
        (this->*launchOnce)({});
        const PopUpType under = openPopUp();
        // The places are noted while the menu is at rest and tapped after the next launch, when
        // the curtain covers them.
        std::vector<Vec2> places;
        for (const MenuItem* button : findAll<MenuItem>()) {
            if (button->isShown() && button->isEnabled())
                places.push_back(screenCentreOf(*button));
        }
        ASSERT_GE(places.size(), 9U);

        script.requests.clear();
        launch();
        ASSERT_TRUE(waitUntil([this] { return find<MenuSplash>() && !director().isChangingScene(); }));
        std::size_t taps = 0;
        // Nothing in the loop waits, so it relies on tap() to move the game on until the curtain
        // is gone.
        while (find<MenuSplash>()) {
            tap(places[taps++ % places.size()]);
            if (!find<MenuLayer>() || openPopUp() != under) {
                ADD_FAILURE() << "tap " << taps << " reached under the curtain";
                // Once a tap has got through, the scene no longer matches the noted places, so
                // further taps would tell nothing.
                break;
            }
        }
        // The loop goes round the places in order: with 9 of them, the tenth tap is back at the
        // first. More taps than places therefore means that each was tried.
        EXPECT_GT(taps, places.size());
        // A press on the leaderboard opens no pop-up and keeps the menu, so only the request would
        // betray it.
        EXPECT_EQ(script.count("showLeaderboard"), 0);
        EXPECT_EQ(store().getBool(key::LanguageChosen), under != PopUpType::Language);
    }
}

TEST_F(LaunchTest, TheDailyBonusComesBeforeThePrizeRoll)
{
    // Both are due at once, which makes the order visible; the second launch leaves only the
    // rolls.
    launchAsRegular([] {
        store().setBool(key::DailyBonusAvailable, true);
        store().setInt(key::MiniRollCount, 2);
    });
    EXPECT_EQ(openPopUp(), PopUpType::DailyBonus);
    EXPECT_FALSE(buttonsAreOn());

    launchAsRegular([] { store().setInt(key::MiniRollCount, 2); });
    EXPECT_EQ(openPopUp(), PopUpType::MiniRoll);
    EXPECT_TRUE(menu().IsScreenShotRequired());
    EXPECT_FALSE(bannerIsUp());
}

TEST_F(LaunchTest, WithNothingDueTheButtonsFlyIn)
{
    launchAsRegular();
    // The resting place is measured first, as the next launch stops at the moment the menu
    // appears, with the play button at scale 0 and this one still more than 300 above its place.
    const Vec2 settingsPlace = screenCentreOf(*findButton("Setting_Icon.png"));
    EXPECT_EQ(openPopUp(), PopUpType::None);
    EXPECT_TRUE(buttonsAreOn());
    EXPECT_TRUE(bannerIsUp());
    EXPECT_EQ(findButton("PlayIcon.png")->getScale(), Scale(1.1F));

    launch();
    ASSERT_TRUE(waitUntil([this] { return find<MenuLayer>(); }));
    EXPECT_EQ(findButton("PlayIcon.png")->getScale(), Scale(0));
    EXPECT_GT(screenCentreOf(*findButton("Setting_Icon.png")).y, settingsPlace.y + 300);
}

TEST_F(LaunchTest, APlayerWhoWasOnceSignedInIsNudgedOnceAtFivePuzzles)
{
    const auto fivePuzzles = [] { store().setInt(key::TotalPuzzlePlayed, 5); };
    launchAsRegular(fivePuzzles);
    EXPECT_EQ(script.count("playServicesLogIn"), 0);

    // The menu has to be built once while the host reports a signed-in player. Before that, five
    // puzzles alone bring no request.
    script.answers["isPlayServiceLoggedIn"] = true;
    returnToMenu();
    script.answers["isPlayServiceLoggedIn"] = false;
    launchAsRegular(fivePuzzles);
    launchAsRegular(fivePuzzles);
    // returnToMenu cleared the requests, so this counts both launches since: the first asks and
    // the second does not.
    EXPECT_EQ(script.count("playServicesLogIn"), 1);
}

} // namespace
} // namespace quillo
