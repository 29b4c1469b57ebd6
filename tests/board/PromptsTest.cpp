/*
 * Checks the prompts that come between puzzles: promotions of other modes, interstitials and
 * rating requests. Each depends on stored or in-memory counts, so the tests set a count, rebuild
 * the board and look at the pop-up or at the requests the host received. Rebuilding with
 * reloadBoard returns after one step, which lets a test act before a prompt has appeared.
 */
#include "BoardTest.h"

#include "board/LifeBarParentLayer.h"
#include "challenge/RushGameScene.h"
#include "versus/MultiPlayerBettingLayer.h"

namespace quillo {
namespace {

class PromptsTest : public BoardTest {
protected:
    /// Leaves the game at the start of the puzzle that follows that many.
    void reachPromotion(int finished, bool playedChallenge)
    {
        // The challenge counts as played or not by the flag, which decides whether its promotion
        // can still come up.
        startCareer([=] {
            store().setInt(key::DeepLinkCount, finished);
            store().setBool(key::PlayedRush, playedChallenge);
        });
        reloadBoard();
    }
};

// Inputs before and during the slide-in must not dismiss the pop-up, and repeated ones after it
// was declined must not open the shutter again. Each way of declining gets its own launch.
TEST_F(PromptsTest, EveryWayOfDecliningAPromotionOpensTheShutterOnce)
{
    const Callback ways[] = {[this] { pressBack(); }, [this] { tap(BareCorner); }, [this] { tryPress(image::Close); }};
    for (const Callback& decline : ways) {
        reachPromotion(21, false);
        // Before the pop-up, and as it slides in.
        for (const double seconds : {0.2, 0.9}) {
            wait(seconds);
            pressBack();
            tap(BareCorner);
        }
        wait(2);
        ASSERT_EQ(openPopUp(), PopUpType::DeepLink);

        const int whooshes = timesPlayed(sound::Transition);
        decline();
        // All three ways are tried again while the pop-up is closing; a second shutter would show
        // as a third whoosh.
        for (const Callback& again : ways)
            again();
        wait(1);
        // Play is still paused here, so the hint must reveal nothing, which the empty row confirms
        // later.
        pressHint();
        EXPECT_EQ(gameState(), eGameState::Paused);
        ASSERT_TRUE(waitUntilPlayable(*this));
        wait(2);
        EXPECT_EQ(timesPlayed(sound::Transition) - whooshes, 2) << "one for the pop-up, one for the shutter";
        EXPECT_EQ(row(), "____");

        reloadBoard();
        EXPECT_TRUE(waitUntilPlayable(*this)) << "it is offered only once";
    }
}

TEST_F(PromptsTest, TheChallengePromotionLeadsToARunWithAFullGauge)
{
    reachPromotion(21, false);
    wait(2);
    press(translate("Trynow"));
    // The back key comes after the choice was made and must not cancel the move to the challenge.
    pressBack();
    ASSERT_TRUE(waitUntil([this] { return find<RushGameScene>(); }));
    ASSERT_TRUE(waitUntilPlayable(*this));
    EXPECT_NEAR(board().getLifeBarParentLayer()->getSpritefill(), LifeBarParentLayer::Full, 0.1);
}

TEST_F(PromptsTest, TheVersusPromotionComesAfterFortyPuzzlesAndLeadsToTheLobby)
{
    // At exactly 40 the board becomes playable without a prompt; 41 is the first count that brings
    // one.
    reachPromotion(40, true);
    EXPECT_TRUE(waitUntilPlayable(*this));

    reachPromotion(41, true);
    wait(2);
    EXPECT_TRUE(shows(translate("Multiplayer")));
    press(translate("Trynow"));
    EXPECT_TRUE(waitUntil([this] { return find<MultiPlayerBettingLayer>(); }));
}

TEST_F(PromptsTest, AnInterstitialPrecedesEverySixthPuzzleButNotTheFirstTwo)
{
    startCareer(with(key::TotalPuzzlePlayed, 6));
    // Sets the count, rebuilds the board and returns the interstitials requested for that board
    // alone.
    const auto interstitialsAfter = [this](int played) {
        script.requests.clear();
        me_iTotalPuzzlePlayed = played;
        reloadBoard();
        return script.count("showInterstitial 1");
    };

    EXPECT_EQ(script.count("showInterstitial 1"), 0);
    // Six would be due, but this is only the second board since the launch. The same count in the
    // loop below does bring one, while 0 does not, although it is a multiple of six too.
    EXPECT_EQ(interstitialsAfter(6), 0);
    for (const int played : {0, 5, 6, 7, 12, 13})
        EXPECT_EQ(interstitialsAfter(played), played == 6 || played == 12 ? 1 : 0) << played;
    me_bAds = false;
    EXPECT_EQ(interstitialsAfter(18), 0);
}

TEST_F(PromptsTest, ARatingIsAskedForOnceAfterManyPuzzlesAndAgainAfterLongPlay)
{
    startCareer(with(key::TotalPuzzlePlayed, 31));
    // The prompts are running totals: 45 brings the first, and 46 must not add another.
    for (const auto& [finished, prompts] : {std::pair{44, 0}, {45, 1}, {46, 1}}) {
        store().setInt(key::RatedCount, finished);
        reloadBoard();
        EXPECT_EQ(script.count("rateApp"), prompts) << finished;
    }

    // The played time starts just short of the mark and the wait carries it over. The second
    // request then comes with the solved puzzle, and the time starts again from 0.
    me_iPlayedTime = 178;
    wait(4);
    ASSERT_TRUE(solveByTaps(*this));
    wait(2);
    EXPECT_EQ(script.count("rateApp"), 2);
    EXPECT_EQ(me_iPlayedTime, 0);
}

} // namespace
} // namespace quillo
