/*
 * Drives a versus match through the menus by pressing labels, then checks how it was settled. The
 * steps build on each other: launchWith prepares the store, startMatch goes through stake and
 * openLobby, and expectSettled needs the result already on show because it does not wait for it.
 * Progress is read from the stored coins and the nodes on display, so hud() is looked up afresh at
 * each call.
 */
#include "VersusTest.h"

#include "menus/MenuScene.h"
#include "support/Playing.h"
#include "versus/MGameCompletePopUp.h"
#include "versus/MultiPlayerBettingLayer.h"
#include "versus/MultiplayerHud.h"

#include <algorithm>

namespace quillo {

void VersusTest::launchWith(int coins)
{
    launchAsRegular([coins] {
        store().setInt(key::Coins, coins);
        for (const char* limit :
             {"opponentTonts", "OpponentNotAvailable", "OpponentLeavingCondition", "OpponentTimeOver"})
            store().setInt(limit, 1000);
    });
    // Drops what the launch requested, so later event counts start from zero.
    script.requests.clear();
}

void VersusTest::openLobby()
{
    press(translate("Multiplayer"));
    wait(0.6);
}

void VersusTest::stake(int fee)
{
    openLobby();
    press(std::to_string(fee));
    settle();
}

void VersusTest::startMatch(int fee, const Callback& onPaid)
{
    const int purse = storedCoins();
    stake(fee);
    // A changed purse is the sign of payment, so a fee of 0 would time out here. A failed ASSERT
    // leaves only this helper; the calling test runs on.
    ASSERT_TRUE(waitUntil([&] { return storedCoins() != purse; }));
    if (onPaid)
        onPaid();
    ASSERT_TRUE(waitUntil([&] { return hud() != nullptr; }));
    ASSERT_TRUE(waitUntilPlayable(*this));
}

void VersusTest::scorePoint()
{
    ASSERT_TRUE(solveByTaps(*this));
    // Holding the solved hud keeps its address from being reused, which would make the next hud
    // compare equal.
    const Ref<MultiplayerHud> solved(hud());
    ASSERT_TRUE(waitUntil([&] { return hud() != solved.get() || showsResult(); }, 1.1));
}

void VersusTest::giveUp()
{
    pressBack();
    pressBack();
}

bool VersusTest::waitForResult(double seconds)
{
    return waitUntil([this] { return showsResult(); }, seconds);
}

void VersusTest::expectSettled(bool won, int purseBefore)
{
    ASSERT_TRUE(showsResult());
    EXPECT_EQ(platform->sounds.music, "");
    wait(3);
    EXPECT_EQ(gameState(), eGameState::Answered);
    press("HomeIcon_Big.png");
    settle();

    EXPECT_TRUE(isOnMenu());
    // From 125 coins, a win ends at 125 - 25 + 50 = 150 and a loss at 100.
    EXPECT_EQ(storedCoins(), purseBefore - Fee + (won ? Pot : 0));
    EXPECT_TRUE(shows(std::to_string(storedCoins())));
    const auto countEvents = [this](std::string_view label) {
        return std::ranges::count_if(
            script.requests, [label](const std::string& request) { return request.find(label) != std::string::npos; });
    };
    EXPECT_EQ(countEvents("Session_Win_Bet_25"), won ? 1 : 0);
    EXPECT_EQ(countEvents("Session_Loose_Bet_25"), won ? 0 : 1);
    script.requests.clear();

    EXPECT_EQ(playerBar(), 50);
    EXPECT_EQ(store().getFloat(key::OpponentBar), 50);
    for (const char* count : {key::PlayerTimeOuts, key::OpponentTimeOuts, key::PlayerWins, key::OpponentWins})
        EXPECT_EQ(store().getInt(count), 0) << count;
}

MultiplayerHud* VersusTest::hud() const
{
    return find<MultiplayerHud>();
}

bool VersusTest::isOnMenu() const
{
    return find<MenuScene>() && !find<MultiPlayerBettingLayer>() && store().getInt(key::PlayerState) == key::OnMenu;
}

bool VersusTest::showsResult() const
{
    return find<MGameCompletePopUp>() != nullptr;
}

int VersusTest::countCrosses() const
{
    return static_cast<int>(std::ranges::count(findAll<Sprite>(), "cross.png", &Sprite::getImage));
}

float VersusTest::playerBar()
{
    return store().getFloat(key::PlayerBar);
}

} // namespace quillo
