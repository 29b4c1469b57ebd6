/*
 * Opens, closes and chains pop-ups over the menu and the board, and checks what the manager lets
 * through at each stage. A pop-up slides in, rests and slides out; LoadPopUp() only begins the
 * slide, and settle() lets it finish. The open type, the game state, the requests recorded by the
 * host script and the global flags show the outcome.
 */
#include "board/HudLayer.h"
#include "core/Moments.h"
#include "core/popup/PopUpFactory.h"
#include "engine/storage/Files.h"
#include "menus/MenuScene.h"
#include "support/GameTest.h"

namespace quillo {
namespace {

constexpr Vec2 Outside{20, 40};

class PopUpManagerTest : public GameTest {
protected:
    void SetUp() override { launchAsRegular(); }

    void startCareer()
    {
        press(translate("Play"));
        ASSERT_TRUE(waitUntil([this] { return find<HudLayer>() && gameState() == eGameState::Playing; }));
    }

    // Goes straight to the manager's touch handlers: the touch begins 4 from the left edge, moves
    // to 20 and only then to x. settle() lets the drawer finish opening or sliding back.
    void swipeFromTheEdgeTo(float x)
    {
        popUps()->OnTouchBegan({4, 500});
        popUps()->OnTouchMoved({20, 500});
        popUps()->OnTouchMoved({x, 500});
        popUps()->OnTouchEnded({x, 500});
        settle();
    }
};

TEST_F(PopUpManagerTest, EveryTypeOpensAndLeavesNothingBehind)
{
    // Walks the enum by adding one, so the managed types must have consecutive values beginning at
    // Achievement.
    for (auto type = PopUpType::Achievement; isManagedPopUp(type); type = PopUpType(static_cast<int>(type) + 1)) {
        SCOPED_TRACE(static_cast<int>(type));
        open(type);
        ASSERT_EQ(openPopUp(), type);
        ASSERT_TRUE(popUps()->isAtRest());

        popUps()->PopUpTransitionAnimation(PopUpTransitionType::Out);
        wait(PopUpStage::SlideSeconds);
        EXPECT_TRUE(popUps()->getChildren().empty());
        EXPECT_FALSE(me_bIsPopUpCanRemove);
    }
}

TEST_F(PopUpManagerTest, AnUnknownTypeOrASlideWithNothingOpenDoesNothing)
{
    script.requests.clear();
    popUps()->LoadPopUp(PopUpType::StakeList);
    popUps()->PopUpTransitionAnimation(PopUpTransitionType::Out);
    settle();
    EXPECT_TRUE(popUps()->getChildren().empty());
    EXPECT_TRUE(script.requests.empty());
}

TEST_F(PopUpManagerTest, OnlyAPopUpAtRestThatAllowsItIsDismissed)
{
    for (const Callback& dismiss : {Callback([this] { pressBack(); }), Callback([this] { tap(Outside); })}) {
        popUps()->setGamePlayAndEnableButtons(false);
        // No settle() follows, so the first dismissal falls into the slide in.
        popUps()->LoadPopUp(PopUpType::Credits);
        dismiss();
        settle();
        ASSERT_EQ(openPopUp(), PopUpType::Credits) << "while it slides in";

        // A tap on the pop-up itself must leave it open.
        tap(DesignCentre);
        me_bIsPopUpCanRemove = false;
        dismiss();
        settle();
        ASSERT_EQ(openPopUp(), PopUpType::Credits) << "while it waits for the host";

        me_bIsPopUpCanRemove = true;
        dismiss();
        settle();
        ASSERT_EQ(openPopUp(), PopUpType::None);
    }
}

TEST_F(PopUpManagerTest, AClosingPopUpTakesNoPressAndHidesItsAdvertisement)
{
    open(PopUpType::BuyCoins);
    EXPECT_EQ(script.requests.back(), "showNativeAds 2 577 123 95 736");

    pressBack();
    // The pop-up is already on its way out, so this must not start a purchase, and the second back
    // must do nothing more.
    press("INR  199.00");
    pressBack();
    settle();

    EXPECT_EQ(script.count("inappCoin"), 0);
    EXPECT_EQ(script.count("showNativeAds"), 1);
    EXPECT_EQ(openPopUp(), PopUpType::None);

    popUps()->setGamePlayAndEnableButtons(false);
    popUps()->LoadPopUp(PopUpType::BuyCoins);
    wait(0.3);
    ASSERT_TRUE(popUps()->isSlidingIn());
    press(image::Close);
    ASSERT_EQ(openPopUp(), PopUpType::BuyCoins) << "its buttons wait until it has come in";
    popUps()->PopUpTransitionAnimation(PopUpTransitionType::Out);
    settle();
    // The advertisement is requested only once the pop-up has fully come in. The cut after 0.3
    // seconds therefore leaves the count at the 1 from before.
    EXPECT_EQ(script.count("showNativeAds"), 1) << "a slide-in that was cut short";
    EXPECT_EQ(openPopUp(), PopUpType::None);
}

TEST_F(PopUpManagerTest, APopUpThatGoesTakesOnlyItsOwnListenersWithIt)
{
    open(PopUpType::BuyCoins);
    pressBack();
    // The new pop-up is asked for while the old one is still leaving. If the old one removed the
    // listeners of both, the purchase below would pay nothing.
    popUps()->LoadPopUp(PopUpType::BuyCoins);
    settle();
    ASSERT_EQ(openPopUp(), PopUpType::BuyCoins);

    press("INR  199.00");
    host().OnInAppSuccess(PurchaseResultCode::CoinSet2PurchaseSucceed);
    EXPECT_EQ(storedCoins(), 125 + 480);
}

TEST_F(PopUpManagerTest, AFollowUpComesAloneAndBeforeAWaitingAchievement)
{
    open(PopUpType::BuyCoins);
    me_bShareAchievement = true;
    press(translate("FreeQuillo"));
    for (int i = 0; i < 70; ++i) {
        // Each step of the change-over is checked, since two pop-ups side by side might last only
        // a frame.
        step();
        ASSERT_EQ(findAll<PopUp>().size(), 1U);
    }
    EXPECT_EQ(openPopUp(), PopUpType::FreeCoins);

    pressBack();
    wait(PopUpStage::SlideSeconds + 0.1);
    EXPECT_EQ(openPopUp(), PopUpType::Achievement);
    EXPECT_FALSE(popUps()->IsPopUpAnimation());
}

TEST_F(PopUpManagerTest, ASecondRequestWaitsForTheOpenPopUpToGo)
{
    open(PopUpType::Credits);
    open(PopUpType::Settings);
    EXPECT_EQ(findAll<PopUp>().size(), 1U);

    pressBack();
    settle();
    EXPECT_EQ(openPopUp(), PopUpType::Settings);
    // The menu below stays locked because Settings has taken over from Credits.
    EXPECT_FALSE(findButton(translate("Play"))->isEnabled());
}

TEST_F(PopUpManagerTest, BackOnTheMenuAsksAndYesSavesAndEnds)
{
    pressBack();
    settle();
    EXPECT_EQ(script.count("showInterstitial 2"), 1);
    press(translate("Yes"));

    EXPECT_TRUE(files().readDocument("StatsData.json"));
    EXPECT_TRUE(files().readDocument("AchievementData.json"));
    EXPECT_EQ(script.count("exitGame"), 1);
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(PopUpManagerTest, TheHostsOfferComesOnceADayAndThenOurOwn)
{
    script.answers["isPromotionOfferAvailable"] = true;
    for (int day = 1; day <= 2; ++day) {
        // The first request of a day goes to the host, and the one after its failure opens our own
        // pop-up. A day later the host is asked again, so its count equals the day.
        popUps()->CheckOptionForEarnCoins();
        EXPECT_EQ(script.count("showCrossPromotionOffer"), day);
        pressBack();
        EXPECT_EQ(openPopUp(), PopUpType::None) << "the menu waits for the answer";
        host().OnPromotionOfferFailed();
        step();

        popUps()->CheckOptionForEarnCoins();
        settle();
        EXPECT_EQ(openPopUp(), PopUpType::NotEnoughCoins);
        pressBack();
        settle();
        advanceClock(SecondsPerDay);
    }
}

TEST_F(PopUpManagerTest, TheCareerStaysPausedThroughAChainOfPopUpsAndThenResumes)
{
    startCareer();
    open(PopUpType::BuyCoins);
    press(translate("FreeQuillo"));
    // A timeout is the wanted result: for 1.2 seconds the game may not leave Paused, not even
    // between the two pop-ups.
    EXPECT_FALSE(waitUntil([] { return gameState() != eGameState::Paused; }, 1.2));
    ASSERT_EQ(openPopUp(), PopUpType::FreeCoins);

    tap(Outside);
    settle();
    EXPECT_EQ(gameState(), eGameState::Playing);
    EXPECT_TRUE(me_bIsVideoAds);
}

TEST_F(PopUpManagerTest, AnotherLanguageChosenOverTheBoardLeadsBackToTheMenu)
{
    startCareer();
    open(PopUpType::Language);
    me_Language = "TAMIL";
    pressBack();
    wait(1.2);
    EXPECT_TRUE(find<MenuScene>());
}

TEST_F(PopUpManagerTest, TheDrawerOpensWhenDraggedHalfwayAndElseSlidesBack)
{
    startCareer();
    // A drag to 167 slides back and lets the game go on; one more, to 168, leaves the drawer open.
    swipeFromTheEdgeTo(167);
    EXPECT_EQ(openPopUp(), PopUpType::None);
    EXPECT_EQ(gameState(), eGameState::Playing);

    swipeFromTheEdgeTo(168);
    ASSERT_EQ(openPopUp(), PopUpType::SideDrawer);
    EXPECT_EQ(popUps()->getPopUp()->getPosition(), Vec2(320, 512));

    // The friends are asked about the puzzle, which the drawer covers.
    popUps()->setVisible(false);
    // The drawer is hidden just for this picture, which the shared one must equal.
    const std::string puzzle = pictureOfTheScreen();
    popUps()->setVisible(true);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both pictures as text.
    EXPECT_TRUE(pressToShare(screenCentreOf(*findLabel(translate("AskHelp")))) == puzzle);
    settle();
    EXPECT_EQ(script.count("shareScreenShot 2"), 1);
    EXPECT_EQ(gameState(), eGameState::Playing);
}

} // namespace
} // namespace quillo
