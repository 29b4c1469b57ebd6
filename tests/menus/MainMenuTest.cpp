/*
 * Presses the menu's buttons and plays the host's answers to see what opens, what is asked of the
 * host, and when the buttons and the banner come back. Each test starts from a regular launch and
 * often rebuilds the menu with returnToMenu, which also clears the recorded requests. Much depends
 * on timing: steps that the menu has put off may fall due after a pop-up or the lobby has opened,
 * and must then leave the buttons and banner off. Values such as me_bShowAds and me_iMiniRollCount
 * are set directly to stand for what happened elsewhere.
 */
#include "MenusTest.h"
#include "board/GameScene.h"
#include "challenge/RushGameScene.h"
#include "challenge/SpecialGameScene.h"
#include "core/Moments.h"
#include "core/ui/TicketBadge.h"
#include "menus/MenuSplash.h"
#include "versus/MultiPlayerBettingLayer.h"

namespace quillo {
namespace {

class MainMenuTest : public MenusTest {
protected:
    void SetUp() override { launchAsRegular(); }
};

TEST_F(MainMenuTest, EachButtonOpensItsPopUpAndTheMenuComesBackAfterIt)
{
    const std::pair<const char*, PopUpType> buttons[] = {
        {image::RoundAvatarPlate, PopUpType::SignIn},
        {image::Plus, PopUpType::BuyCoins},
        {image::Coin, PopUpType::FreeCoins},
        {"Setting_Icon.png", PopUpType::Settings},
        {"Language", PopUpType::Language},
    };
    for (const auto& [button, type] : buttons) {
        SCOPED_TRACE(button);
        press(button);
        settle();
        EXPECT_EQ(openPopUp(), type);
        EXPECT_FALSE(buttonsAreOn());
        EXPECT_FALSE(bannerIsUp());

        // A tap outside closes each of these pop-ups, which must restore both the buttons and the
        // banner.
        tap(OutsideAnyPopUp);
        settle();
        EXPECT_EQ(openPopUp(), PopUpType::None);
        EXPECT_TRUE(buttonsAreOn());
        EXPECT_TRUE(bannerIsUp());
    }
}

TEST_F(MainMenuTest, TheModeButtonsLeaveWithoutTheBanner)
{
    press("Play");
    settle();
    EXPECT_TRUE(find<GameScene>());
    EXPECT_EQ(script.count("postAnalyticsEvents GameStart ENGLISH Challenge 1"), 1);
    EXPECT_FALSE(bannerIsUp());

    // Sooner than the banner of a return is due.
    returnToMenu();
    press("Challenge");
    settle();
    EXPECT_TRUE(find<RushGameScene>());
    // The rebuilt menu still had a banner to come. With the requests cleared by returnToMenu,
    // having none recorded reads as down too.
    EXPECT_FALSE(bannerIsUp());

    returnToMenu();
    menu().OnMessageAdsButtonPressed();
    settle();
    EXPECT_TRUE(find<SpecialGameScene>());
}

TEST_F(MainMenuTest, ChallengeAndVersusTakeTurnsAtTheTop)
{
    // A larger y is higher on the screen. Each menu built anew swaps the two, so three rounds show
    // the swap going both ways.
    for (const bool versusOnTop : {true, false, true}) {
        EXPECT_EQ(screenCentreOf(*findButton("Multiplayer")).y > screenCentreOf(*findButton("Challenge")).y,
                  versusOnTop);
        returnToMenu();
    }
}

TEST_F(MainMenuTest, TheLobbyNeedsAConnectionAndTakesTheBackKey)
{
    script.answers["isInternetConnected"] = false;
    press("Multiplayer");
    EXPECT_FALSE(find<MultiPlayerBettingLayer>());
    // Without a connection the press ends in a message instead of the lobby.
    EXPECT_EQ(script.count("showToastMessage " + translate("CheckingInternet")), 1);

    script.answers["isInternetConnected"] = true;
    press("Multiplayer");
    settle();
    EXPECT_TRUE(find<MultiPlayerBettingLayer>());
    EXPECT_EQ(store().getInt(key::PlayerState), key::InVersus);

    pressBack();
    settle();
    EXPECT_FALSE(find<MultiPlayerBettingLayer>());
    // The back key is spent on the lobby; had it reached the menu as well, the exit pop-up would
    // be open.
    EXPECT_EQ(openPopUp(), PopUpType::None);
    EXPECT_EQ(store().getInt(key::PlayerState), key::OnMenu);
    EXPECT_TRUE(buttonsAreOn());
    EXPECT_TRUE(bannerIsUp());
}

TEST_F(MainMenuTest, DelayedStepsDoNotReachThroughAPopUpOrTheLobby)
{
    press("Leaderboard_Icon.png");
    EXPECT_EQ(script.count("showLeaderboard 0"), 1);
    EXPECT_FALSE(buttonsAreOn());
    // The press turns the buttons off for a moment, and they are on again within 0.3 seconds.
    wait(0.3);
    EXPECT_TRUE(buttonsAreOn());

    press("Leaderboard_Icon.png");
    // The exit pop-up opens before that moment is over, so the step that turns the buttons on must
    // find it and hold back.
    pressBack();
    settle();
    EXPECT_EQ(openPopUp(), PopUpType::Exit);
    EXPECT_FALSE(buttonsAreOn());

    returnToMenu();
    // Called straight after the menu is built, so the lobby opens while the banner is still to
    // come.
    find<MenuScene>()->onMulriplayerButtonPressed();
    settle();
    EXPECT_FALSE(bannerIsUp());

    // Sooner than the buttons are due after the intro.
    launch();
    // The curtain has to be seen before its absence means anything: right after launch() there is
    // none yet.
    ASSERT_TRUE(waitUntil([this] { return find<MenuSplash>(); }));
    ASSERT_TRUE(waitUntil([this] { return !find<MenuSplash>(); }));
    press("Setting_Icon.png");
    // Two seconds give the delayed steps time to fall due behind the pop-up.
    wait(2);
    EXPECT_EQ(openPopUp(), PopUpType::Settings);
    EXPECT_FALSE(buttonsAreOn());
    EXPECT_FALSE(bannerIsUp());
}

TEST_F(MainMenuTest, AFinishedSessionBringsARatePromptOrAnInterstitial)
{
    // Six sessions bring the rate prompt in place of an interstitial, and four bring an
    // interstitial. A stored pacing count of 2 adds a second one, and without ads nothing is
    // asked.
    const struct {
        int sessions;
        bool ads;
        int pacing;
        int prompts;
        int interstitials;
    } cases[] = {{6, true, 1, 1, 0}, {4, true, 0, 0, 1}, {4, true, 2, 0, 2}, {4, false, 0, 0, 0}};

    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Set again in every round because a menu with ads turns it off; without ads it stays on,
        // as the check below expects.
        me_bShowAds = true;
        me_iTotalSessionPlayed = c.sessions;
        me_bAds = c.ads;
        store().setInt(key::InterstitialCount, c.pacing);
        returnToMenu();
        EXPECT_EQ(script.count("rateApp 2"), c.prompts);
        EXPECT_EQ(script.count("showInterstitial 1"), c.interstitials);
        EXPECT_EQ(me_bShowAds, !c.ads);
        // The row that starts at 2 must have its count lowered, or the extra interstitial would
        // come at every return.
        EXPECT_LT(store().getInt(key::InterstitialCount), 2);
    }
}

TEST_F(MainMenuTest, AnAchievementWaitsUntilNothingIsInItsWay)
{
    // The flag has to outlast the visit to the lobby: the pop-up is withheld there and appears on
    // the next free menu.
    me_bShareAchievement = true;
    returnToMenu();
    press("Multiplayer");
    settle();
    EXPECT_EQ(openPopUp(), PopUpType::None);

    returnToMenu();
    settle();
    EXPECT_EQ(openPopUp(), PopUpType::Achievement);
    EXPECT_FALSE(bannerIsUp());
}

TEST_F(MainMenuTest, TheHostsNameIsShownOnlyWhenThereIsOne)
{
    // With no name from the host, the stored one stays on show; a name from the host then takes
    // its place.
    store().setString(key::ProfileName, "Asha");
    returnToMenu();
    EXPECT_TRUE(shows("Asha"));

    script.answers["getProfileName"] = std::string("Ravi");
    returnToMenu();
    EXPECT_TRUE(shows("Ravi"));
}

TEST_F(MainMenuTest, TheBadgeFollowsTheSpinsAndTheBonusWhenTheHubCloses)
{
    EXPECT_FALSE(find<TicketBadge>()->isVisible());
    press(image::Coin);
    settle();
    // Changed while the hub is open, so the badge can only learn of it on closing. Nine spins and
    // the bonus make ten, which it shows as "9+".
    me_iMiniRollCount = 9;
    me_bDailyBonusAvailable = true;
    pressBack();
    settle();
    EXPECT_TRUE(shows("9+"));
}

TEST_F(MainMenuTest, APromotionIsPaidOnceAndNotWhileTheHubIsUp)
{
    script.answers["isPromotionOfferAvailable"] = true;
    menu().checkOptionsForEarnCoins();
    EXPECT_FALSE(buttonsAreOn());
    host().OnPromotionOfferFailed();
    // The result takes effect in a later step of the game, not inside the host's call.
    step();
    EXPECT_TRUE(buttonsAreOn());

    press(image::Coin);
    host().OnPromotionOfferSuccess(40);
    settle();
    // The 40 coins wait while the hub is open; closing it pays them, and 125 + 40 gives the 165
    // below.
    EXPECT_EQ(storedCoins(), 125);

    pressBack();
    step();
    EXPECT_TRUE(shows("+40"));
    EXPECT_TRUE(shows("165"));
    settle();
    // A late video result finds no payment left to make: the coins stay at 165 and its flag is
    // cleared.
    host().OnVideoAdsSuccess();
    settle();
    EXPECT_EQ(storedCoins(), 165);
    EXPECT_FALSE(me_bVideoAdsSucceed);
}

TEST_F(MainMenuTest, BetweenChainedPopUpsTheBannerStaysOff)
{
    const auto regularWithAllDue = [this] {
        launchAsRegular();
        // Moves past a full day, so that the free coins, the daily bonus and a roll can be opened
        // from their buttons.
        advanceClock(SecondsPerDay + 1);
    };
    const auto quitAtThePicker = [this] {
        // Puts the store back to the state of a first run, which makes the launch open the picker.
        launchToMenu([] {
            store().setBool(key::LanguageChosen, false);
            store().setBool(key::FirstPuzzleStarted, false);
        });
    };
    struct Chain {
        std::function<void()> reach;
        const char* opener; ///< A menu button; none for the picker that the launch opens.
        std::string next;
        PopUpType then; ///< None for the first puzzle.
    };
    const Chain chains[] = {
        {regularWithAllDue, image::Plus, translate("FreeQuillo"), PopUpType::FreeCoins},
        {regularWithAllDue, image::Coin, "Daily Bonus", PopUpType::DailyBonus},
        {regularWithAllDue, image::Coin, "Mini Roll X1", PopUpType::MiniRoll},
        {quitAtThePicker, nullptr, "ENGLISH", PopUpType::None},
    };
    for (const Chain& chain : chains) {
        SCOPED_TRACE(chain.next);
        chain.reach();
        if (chain.opener) {
            press(chain.opener);
            wait(1);
        }
        // The opener's own requests are dropped, so a banner counted below belongs to the change
        // between the pop-ups.
        script.requests.clear();
        press(chain.next);
        ASSERT_TRUE(waitUntil(
            [this, &chain] {
                // The conditional binds more loosely than &&, so the second branch asks for both
                // the right pop-up and its rest.
                return chain.then == PopUpType::None ? find<GameScene>() != nullptr
                                                     : openPopUp() == chain.then && popUps()->isAtRest();
            },
            3));
        EXPECT_EQ(script.count("showBanner"), 0);
        // After the first puzzle opens there is no menu, and buttonsAreOn() would look for a
        // button that is gone; the && stops before it.
        EXPECT_FALSE(find<MenuLayer>() && buttonsAreOn());
    }
}

TEST_F(MainMenuTest, OnlySomePopUpsOpenByName)
{
    // This name opens nothing, and the menu must stay usable after the delay.
    menu().LoadOtherPopUpWithDelay(0.5, result::BuyQuillo);
    settle();
    EXPECT_EQ(openPopUp(), PopUpType::None);
    EXPECT_TRUE(buttonsAreOn());

    menu().LoadOtherPopUpWithDelay(0.5, result::DailyBonus);
    settle();
    EXPECT_EQ(openPopUp(), PopUpType::DailyBonus);
    EXPECT_FALSE(menu().IsTouchOn());
}

} // namespace
} // namespace quillo
