/*
 * Drives the special set from a chosen stored level and checks its counter, payout, pop-ups and
 * what remains in the store. Each test first seeds a launch and swaps the special scene in
 * directly, without going through the menu. Puzzles are then ended through the HUD instead of
 * being solved by letters.
 */
#include "challenge/SpecialGameScene.h"
#include "challenge/SpecialHudLayer.h"
#include "menus/MenuLayer.h"
#include "support/GameTest.h"

namespace quillo {
namespace {

class SpecialSet : public GameTest {
protected:
    // Runs one ahead of the counter on screen: after one puzzle the screen shows 1/10 and 2 is
    // stored, and a finished set stores 11.
    static constexpr const char* LevelKey = "LEVEL_ODIA_SPECIAL";
    static constexpr int Coins = 100;

    void enterAt(int level)
    {
        launchAsRegular([level] {
            store().setString(key::Language, "ODIA");
            store().setInt(key::Coins, Coins);
            store().setBool(key::StatsApplied, true);
            store().setInt(LevelKey, level);
        });
        director().replaceScene(make<SpecialGameScene>());
        wait(2);
    }

    // Needs the special scene to be running, since the HUD found is used without a null check.
    void finishPuzzle()
    {
        find<SpecialHudLayer>()->waitForContinue();
        tap(DesignCentre);
        wait(3.5);
    }

    bool reachesMenu()
    {
        return waitUntil([this] { return find<MenuLayer>() != nullptr; }, 2);
    }
};

TEST_F(SpecialSet, CountsEachPuzzleAndNotesLeavingInMidPlay)
{
    enterAt(0);
    EXPECT_TRUE(shows("0/10"));
    finishPuzzle();
    EXPECT_TRUE(shows("1/10"));
    EXPECT_EQ(gameState(), eGameState::Playing);
    EXPECT_EQ(storedCoins(), Coins);

    pressBack();
    EXPECT_TRUE(reachesMenu());
    launch();
    EXPECT_EQ(store().getInt(LevelKey), 2);
    EXPECT_TRUE(store().getBool("ACTIVE_GAME_ODIA_SPECIAL"));
}

TEST_F(SpecialSet, TheTenthPuzzlePaysAndOnlyHomeEndsTheCelebration)
{
    enterAt(10);
    finishPuzzle();
    ASSERT_EQ(openPopUp(), PopUpType::SpecialComplete);
    EXPECT_EQ(storedCoins(), Coins + 150);
    EXPECT_EQ(store().getInt(LevelKey), 11);

    pressBack();
    tap({10, 500});
    press(image::Plus);
    // Waits out the full two seconds, so a late move to the menu fails too.
    EXPECT_FALSE(reachesMenu());
    press(translate("Home"));
    EXPECT_TRUE(reachesMenu());
    EXPECT_FALSE(store().getBool("ACTIVE_GAME_ODIA_SPECIAL"));
}

TEST_F(SpecialSet, ACompletedSetCelebratesAgainButNeverPaysAgain)
{
    enterAt(11);
    EXPECT_EQ(openPopUp(), PopUpType::SpecialComplete);
    EXPECT_TRUE(shows("10/10"));

    // The session has started, so this scene goes into play.
    director().replaceScene(make<SpecialGameScene>());
    wait(2);
    finishPuzzle();
    EXPECT_EQ(openPopUp(), PopUpType::SpecialComplete);
    EXPECT_EQ(storedCoins(), Coins);
    EXPECT_EQ(store().getInt(LevelKey), 11);
}

TEST_F(SpecialSet, ThePlusButtonOpensOneShopAndAVideoPays)
{
    enterAt(3);
    press(image::Plus);
    settle();
    EXPECT_EQ(openPopUp(), PopUpType::BuyCoins);
    press(image::Plus);
    settle();
    // One back press must close everything; a second shop stacked by the second press would still
    // be open.
    pressBack();
    settle();
    EXPECT_EQ(openPopUp(), PopUpType::None);

    // Entering again resets the coins to 100, so the reward is measured from a known balance.
    enterAt(3);
    host().OnVideoAdsSuccess();
    step();
    EXPECT_EQ(storedCoins(), Coins + VideoReward);
    EXPECT_TRUE(shows("+50"));
}

} // namespace
} // namespace quillo
