/*
 * Plays the way from the main menu through the choice of a stake and the opponent's reel to the
 * match, and checks when the fee leaves the store. The tests launch a game with a known purse, act
 * by taps, the back key and waits, and then compare the screen with the store. Store values and
 * seeds that steer an outcome are set after the launch and before the stake is chosen. Two tests
 * go around the lobby and use the name list or the plain stake list directly.
 */
#include "VersusTest.h"
#include "engine/base/Random.h"
#include "versus/AvatarsLayer.h"
#include "versus/BetNewPopUp.h"
#include "versus/BetSelectionPopup.h"
#include "versus/MatchState.h"
#include "versus/PlayerMatchLayer.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace quillo {
namespace {

class LobbyTest : public VersusTest {
protected:
    static constexpr Vec2 Outside{30, 512};

    // The pop-up must already be open, since the condition dereferences what find() returns. False
    // after the default 30 seconds of play time.
    bool waitForOpponent()
    {
        return waitUntil([this] { return find<BetSelectionPopup>()->isOpponentFound(); });
    }
};

TEST_F(LobbyTest, EachStakeTakesItsFeeOnceAndPlaysForTwiceAsMuch)
{
    // The purse holds exactly the fee, so the store reads the fee before the opponent is found and
    // 0 after it.
    for (const int fee : {25, 50, 250, 500, 1000}) {
        SCOPED_TRACE(fee);
        launchWith(fee);
        stake(fee);
        EXPECT_EQ(storedCoins(), fee);

        ASSERT_TRUE(waitForOpponent());
        EXPECT_EQ(storedCoins(), 0);
        // By now the doubled stake has taken the place of the fee: for 250 there is a label 500
        // and none with 250.
        wait(3.5);
        Node* stage = find<BetSelectionPopup>();
        EXPECT_TRUE(findLabel(std::to_string(2 * fee), stage));
        EXPECT_FALSE(findLabel(std::to_string(fee), stage));

        wait(2);
        ASSERT_TRUE(hud());
        EXPECT_EQ(storedCoins(), 0);
        EXPECT_TRUE(shows(std::to_string(2 * fee)));
    }
}

TEST_F(LobbyTest, OneCoinShortLeadsToTheCoinOffers)
{
    // The boundary from below; the test above covers a purse that equals the fee.
    launchWith(249);
    stake(250);

    EXPECT_TRUE(isOnMenu());
    EXPECT_EQ(openPopUp(), PopUpType::NotEnoughCoins);
    EXPECT_EQ(storedCoins(), 249);
}

TEST_F(LobbyTest, EveryWayOutBeforeAnOpponentIsFoundIsFree)
{
    // One launch serves all the ways in turn, so each has to leave the menu and a full purse
    // behind for the next.
    const std::vector<std::pair<const char*, Callback>> ways{
        {"close button", [&] { openLobby(), press(image::Close); }},
        {"tap outside", [&] { openLobby(), tap(Outside); }},
        {"back twice during the slide-in", [&] { press("Multiplayer"), pressBack(), pressBack(); }},
        {"back after choosing", [&] { openLobby(), press("25"), pressBack(); }},
        {"back before the reel starts", [&] { openLobby(), press("25"), wait(0.7), pressBack(); }},
        {"back on the reel", [&] { stake(Fee), wait(1), pressBack(); }},
    };
    launchWith();
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        leave();
        wait(0.6);
        ASSERT_TRUE(isOnMenu());
        EXPECT_EQ(openPopUp(), PopUpType::None);
        EXPECT_EQ(storedCoins(), Purse);
    }
}

TEST_F(LobbyTest, OtherTapsChangeNothing)
{
    launchWith();
    press("Multiplayer");
    tap({760, 20}); // Still sliding in.
    wait(0.6);
    tap({300, 896}); // The header.
    settle();
    press("25");
    press("50"); // Too late.
    settle();
    // After a choice a tap outside no longer leaves, while the back key still does until the
    // opponent is found.
    tap(Outside);
    ASSERT_TRUE(waitForOpponent());
    pressBack();
    wait(5);

    EXPECT_TRUE(hud());
    EXPECT_EQ(storedCoins(), Purse - Fee);
}

TEST_F(LobbyTest, AReelThatEndsDuringTheSlideOutTakesNothing)
{
    // Seeding right before the stake makes both runs draw alike, so the step counted in the first
    // is valid for the second.
    const auto spin = [this] {
        launchWith();
        chance::seed(7);
        stake(Fee);
    };
    spin();
    // Counts the steps until the fee is taken; 700 ends the loop if it never is.
    int steps = 0;
    for (; storedCoins() == Purse && steps < 700; ++steps)
        step();

    spin();
    // A marker: it would be overwritten if the reel still settled on an opponent.
    store().setString(key::OpponentName, "Before");
    // 15 steps are a quarter of a second, so the reel's end falls into the slide-out that the back
    // key starts.
    step(steps - 15);
    pressBack();
    settle();

    EXPECT_TRUE(isOnMenu());
    EXPECT_EQ(storedCoins(), Purse);
    EXPECT_EQ(store().getString(key::OpponentName), "Before");
}

TEST_F(LobbyTest, WithNoOpponentTheMenuReturnsAndNothingIsTaken)
{
    for (const bool pressesClose : {false, true}) {
        launchWith();
        // With both values at 0 the search finds nobody.
        store().setInt("OpponentNotAvailable", 0);
        store().setInt("OpponentNotAvailableCountCondition", 0);
        stake(Fee);
        EXPECT_FALSE(findButton(image::Close));
        ASSERT_TRUE(waitUntil([this] { return shows(translate("OpponentNotFound")); }));

        if (pressesClose)
            press(image::Close);
        else
            wait(3);
        wait(0.6);
        EXPECT_TRUE(isOnMenu());
        EXPECT_EQ(storedCoins(), Purse);
        // The chosen fee is cleared too, not just left unpaid.
        EXPECT_EQ(store().getInt(key::BetEntryFee), 0);
    }
}

TEST_F(LobbyTest, TheOpponentIsTheAvatarThatTheReelRestsOn)
{
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        launchWith();
        store().setString(key::OpponentName, "");
        chance::seed(seed);
        stake(Fee);
        ASSERT_TRUE(waitForOpponent());
        wait(2);

        const std::string name = store().getString(key::OpponentName);
        EXPECT_NE(name, "");
        EXPECT_TRUE(shows(name));
        const Vec2 window = find<PlayerMatchLayer>()->toWorldSpace(PlayerMatchLayer::RingCentre);
        // The equality checks both directions: the avatar at the ring's centre has the opponent's
        // picture, and an avatar elsewhere has not.
        for (const Sprite* avatar : findAll<Sprite>(find<AvatarsLayer>()))
            EXPECT_EQ(screenCentreOf(*avatar).distanceTo(window) < 1, avatar->getImage() == opponentAvatarImage());
    }
}

TEST_F(LobbyTest, AnUnusableNameListGivesTheEmptyName)
{
    // Set before the launch, which is when it takes effect. The folder has no name.json yet, which
    // is the first case.
    assetFolder = dataFolder + "/assets";
    std::filesystem::create_directories(assetFolder + "/LevelData");
    launch();
    EXPECT_EQ(AvatarsLayer::getNameOfTheOpponent(), "");

    // Only an array with an object whose NAME is a text gives a name.
    const std::pair<const char*, const char*> cases[]{
        {R"([{"NAME": "Asha"}])", "Asha"}, {"[{", ""},  {"[]", ""},
        {R"({"NAME": "Asha"})", ""},       {"[7]", ""}, {R"([{"NAME": 7}])", ""},
        {R"([{"NameID": 1}])", ""},
    };
    for (const auto& [text, name] : cases) {
        // The temporary stream closes at the end of this statement, so the text is complete on
        // disk when the next line reads it.
        std::ofstream(assetFolder + "/LevelData/name.json") << text;
        EXPECT_EQ(AvatarsLayer::getNameOfTheOpponent(), name) << text;
    }

    // A name is drawn for the faces that it suits; where none suits, from them all.
    std::ofstream(assetFolder + "/LevelData/name.json")
        << R"([{"NAME": "Swati", "Avatars": [2, 4]}, {"NAME": "Ajay", "Avatars": [1]}, {"NAME": "Kiran"}])";
    // Kiran lists no avatars and therefore suits both 1 and 2.
    std::set<std::string> forTwo, forOne, forNone;
    for (int draw = 0; draw < 30; ++draw) {
        forTwo.insert(AvatarsLayer::getNameOfTheOpponent(2));
        forOne.insert(AvatarsLayer::getNameOfTheOpponent(1));
    }
    std::ofstream(assetFolder + "/LevelData/name.json") << R"([{"NAME": "Swati", "Avatars": [2]}])";
    forNone.insert(AvatarsLayer::getNameOfTheOpponent(5));
    EXPECT_EQ(forTwo, (std::set<std::string>{"Swati", "Kiran"}));
    EXPECT_EQ(forOne, (std::set<std::string>{"Ajay", "Kiran"}));
    EXPECT_EQ(forNone, std::set<std::string>{"Swati"});
}

TEST_F(LobbyTest, ThePlainStakeListHasItsOwnFees)
{
    launchWith();
    const PopUp* list =
        director().getRunningScene()->addChild(make<BetNewPopUp>(nullptr), {.at = DesignCentre, .z = 10});
    waitUntilShown(*list);
    press("Entry  +100");

    EXPECT_EQ(list->getResultName(), "Bet2");
    EXPECT_EQ(store().getInt(key::BetEntryFee), 100);
    EXPECT_EQ(store().getInt(key::WinAmount), 200);
}

} // namespace
} // namespace quillo
