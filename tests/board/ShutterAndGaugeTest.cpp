/*
 * Drives the shutter and the life gauge as lone nodes in an almost empty scene, so that no board
 * adds movement or sound to what is measured. The shared setup launches the game, swaps in the
 * bare scene and forgets the sounds played so far; show() then puts one fresh node into it. The
 * shutter moves by waiting, while the gauge is drained by direct calls. The last test needs a
 * whole board and so goes back to the general fixture.
 */
#include "BoardTest.h"

#include "board/LifeBarLayer.h"
#include "board/LifeBarParentLayer.h"
#include "board/ShutterAnimation.h"
#include "progress/SessionManager.h"

namespace quillo {
namespace {

/// Tries a node alone, in a scene of its own.
class BareSceneTest : public BoardTest {
protected:
    void SetUp() override
    {
        launchAsRegular();
        // The step runs a frame of the bare scene before the sounds are cleared, so that counts in
        // the tests start from zero.
        director().replaceScene(make<Scene>());
        step();
        platform->sounds.played.clear();
    }

    template <class T>
    T& show()
    {
        // The node of an earlier call leaves the scene here, so take the new reference each time.
        director().getRunningScene()->removeAllChildren();
        return *director().getRunningScene()->addChild(make<T>());
    }
};

class ShutterTest : public BareSceneTest {
protected:
    // A hidden message stays in the tree, above the top edge. The label must exist, as the pointer
    // is used unchecked.
    bool isOnScreen(std::string_view text) const { return screenCentreOf(*findLabel(text)).y < DesignSize.height; }
};

TEST_F(ShutterTest, AnOpeningAndAClosingSoundOnceAndCallBackWhenDone)
{
    ShutterAnimation& shutter = show<ShutterAnimation>();
    // Each move is probed 0.05 s before and after its end: closing at 0.65 and 0.75 s, opening at
    // 1.15 and 1.25 s.
    for (const auto& [type, seconds] : {std::pair{SHUTTER_CLOSE, 0.7}, {SHUTTER_OPEN, 1.2}}) {
        int calls = 0;
        shutter.doShutterAnimation(type, [&calls] { ++calls; });
        wait(seconds - 0.05);
        EXPECT_EQ(calls, 0);
        wait(0.1);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(timesPlayed(sound::Transition), 2);
}

TEST_F(ShutterTest, ItShowsTheSessionsChoiceWhateverMovesCameBefore)
{
    const std::string caption = translate("RuziVida");
    const std::string message = translate("CheckingInternet");
    ShutterAnimation& shutter = show<ShutterAnimation>();
    session().setShutterMessageType(SHUTTER_OPPONENT);
    session().setOpponentShutterMesg(eShutterOpponentMesg::CheckingInternet);
    shutter.UpdateShutterMessage();
    EXPECT_EQ(store().getFloat(key::MessageFont), 35);

    shutter.doShutterAnimation(SHUTTER_OPEN);
    wait(2);
    // An opening takes 1.2 s, so the closing that follows 0.1 s later cuts it short and must still
    // bring the message to the middle.
    shutter.doShutterAnimation(SHUTTER_OPEN);
    wait(0.1);
    shutter.doShutterAnimation(SHUTTER_CLOSE);
    wait(2);
    EXPECT_EQ(screenCentreOf(*findLabel(message)), Vec2(384, 384));
    EXPECT_FALSE(isOnScreen(caption));

    session().setShutterMessageType(SHUTTER_TITLE);
    // Checked without a wait: this call closes the shutter at once.
    shutter.CloseShutter();
    EXPECT_TRUE(isOnScreen(caption));
    EXPECT_FALSE(isOnScreen(message));
    shutter.doShutterAnimation(SHUTTER_OPEN);
    wait(2);
    EXPECT_FALSE(isOnScreen(caption));
    EXPECT_EQ(session().getShutterMessageType(), SHUTTER_MESSAGE);
}

class GaugeTest : public BareSceneTest {
protected:
    static constexpr float Full = LifeBarParentLayer::Full;

    LifeBarParentLayer& startGauge()
    {
        LifeBarParentLayer& gauge = show<LifeBarParentLayer>();
        gauge.startingAnimationForLife();
        wait(0.35);
        return gauge;
    }

    void drain(LifeBarParentLayer& gauge, int seconds)
    {
        // Feeds the time straight to the gauge without stepping the scene.
        for (int i = 0; i < seconds * StepsPerSecond; ++i)
            gauge.Lifeupdate(1.0F / StepsPerSecond);
    }

    bool flashes()
    {
        // The flash changes the colour over time, so a single look could miss it. False means
        // white for the whole half second.
        return waitUntil([this] { return find<LifeBarLayer>()->getColor() != colors::White; }, 0.5);
    }
};

TEST_F(GaugeTest, ItsLevelCarriesOverWithABonusButNeverPastFull)
{
    store().setFloat(key::GaugeBonus, 0.1);
    // A full gauge lasts 20 s. One second leaves 0.95, and the bonus of 0.1 would make 1.05, which
    // is cut to full. Ten more seconds leave 0.5, and the next bonus makes 0.6.
    drain(startGauge(), 1);
    LifeBarParentLayer& second = startGauge();
    EXPECT_FLOAT_EQ(second.getSpritefill(), Full);
    drain(second, 10);
    EXPECT_NEAR(startGauge().getSpritefill(), 0.6 * Full, 0.01);
}

TEST_F(GaugeTest, ItFlashesWhenLowStopsAtEmptyAndIsRevivedSilentlyWithSoundOff)
{
    me_bSound = false;
    LifeBarParentLayer& gauge = startGauge();
    for (int life = 0; life < 2; ++life) {
        // Sixteen of 20 seconds leave a fifth, which is not yet low; the seventeenth leaves 0.15,
        // which is. Ten more run well past the end, where the level has to stay at zero. The
        // second life shows that a revive refills the gauge and stops the flashing.
        drain(gauge, 16);
        EXPECT_FALSE(flashes());
        drain(gauge, 1);
        EXPECT_TRUE(flashes());
        drain(gauge, 10);
        EXPECT_NEAR(gauge.getSpritefill(), 0, 0.01);
        EXPECT_LE(gauge.getSpritefill(), 0);
        gauge.setScaleAfterRevive();
        wait(0.35);
    }
    EXPECT_TRUE(platform->sounds.played.empty());
}

TEST_F(BoardTest, AnOutgoingBoardStandsStillUnderTheNextMode)
{
    startCareer(with(key::TotalPuzzlePlayed, 5));
    EXPECT_FALSE(board().getLifeBarParentLayer()->isShown());
    // The mode changes while the career board is still up. 65 s would empty a running gauge three
    // times over, so a pop-up here would mean that the board had begun to play the new mode.
    me_eGameMode = GAME_RUSH;
    wait(65);
    EXPECT_EQ(openPopUp(), PopUpType::None);
}

} // namespace
} // namespace quillo
