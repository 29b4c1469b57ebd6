/*
 * Covers the offer to revive a run whose gauge has run out: when it is made, how coins or a video
 * pay for it and what happens when nobody takes it. Most tests let the gauge run dry and then act
 * on the open pop-up. The video's answer is sent by hand through host(), so it can come late, fail
 * or arrive unasked. Each revive leaves an analytics event, which is what revives() counts.
 */
#include "ChallengeTest.h"
#include "board/LetterTile.h"

#include <algorithm>

namespace quillo {
namespace {

class Revive : public ChallengeTest {
protected:
    void runOutOfTime(int coins)
    {
        startRun(coins);
        ASSERT_TRUE(waitFor(PopUpType::Revive));
    }

    PopUpType nextPopUp()
    {
        // The open pop-up has to go first, or it would be returned itself. If no other follows in
        // time, the result is None.
        waitUntil([this] { return openPopUp() == PopUpType::None; });
        waitUntil([this] { return openPopUp() != PopUpType::None; });
        return openPopUp();
    }

    int revives() const { return script.count("postAnalyticsEvents ReviveUsed"); }
};

TEST_F(Revive, IsNotOfferedBelowItsPrice)
{
    startRun(RevivePrice - 1);
    // One second before the 20 s gauge is empty, the faster clock is already playing.
    wait(19);
    EXPECT_EQ(platform->sounds.music, sound::FastClock);
    EXPECT_EQ(nextPopUp(), PopUpType::RushComplete);
}

TEST_F(Revive, CoinsBuyAFullGaugeOnceInARun)
{
    runOutOfTime(2 * RevivePrice);
    press("25");
    // The second press must not charge again: twice the price less one price leaves one.
    press("25");
    ASSERT_TRUE(waitUntilPlayable(*this));
    EXPECT_EQ(storedCoins(), RevivePrice);
    EXPECT_NEAR(gauge(), LifeBarParentLayer::Full, 0.1);

    solve();
    // The purse could pay for another revive, but a run gets only one, so the results follow
    // directly.
    EXPECT_EQ(nextPopUp(), PopUpType::RushComplete);
    EXPECT_EQ(storedCoins(), RevivePrice + 3);
}

TEST_F(Revive, ATapMeantForTheBottomTileStartsNoVideo)
{
    enum class Finger { DownBeforeItAppears, TappingAsItComesIn };
    for (const Finger finger : {Finger::DownBeforeItAppears, Finger::TappingAsItComesIn}) {
        SCOPED_TRACE(static_cast<int>(finger));
        startRun(RevivePrice);
        const std::vector<LetterTile*> tiles = findAll<LetterTile>();
        // The lowest tile on the screen, which is where the video button comes to stand.
        const Vec2 tile = screenCentreOf(
            **std::ranges::min_element(tiles, {}, [](const LetterTile* each) { return screenCentreOf(*each).y; }));
        if (finger == Finger::DownBeforeItAppears)
            touchDown(tile);
        ASSERT_TRUE(waitUntil([this] { return openPopUp() == PopUpType::Revive; }));
        while (!popUps()->isAtRest()) {
            if (finger == Finger::TappingAsItComesIn)
                tap(tile);
            else
                step();
        }
        // The finger went down on the tile, so letting go over the button that now covers it is no
        // press.
        if (finger == Finger::DownBeforeItAppears)
            touchUp(tile);
        EXPECT_EQ(script.count("showInterstitial 5"), 0);

        // The same point does start a video once the pop-up is at rest. Without this, the zero
        // above could merely mean that the taps had missed.
        tap(tile);
        EXPECT_EQ(script.count("showInterstitial 5"), 1) << "the video button stands on the tile";
        script.requests.clear();
    }
}

TEST_F(Revive, OnlyItsCountdownClosesIt)
{
    runOutOfTime(RevivePrice);
    pressBack();
    tap({10, 500});
    // The countdown shows 1 at 5.8 s and is over by 6.1 s; neither the back key nor a tap outside
    // has shortened it.
    wait(5.8);
    ASSERT_TRUE(popUps()->isAtRest());
    EXPECT_TRUE(findLabel("1", popUps()->getPopUp()));

    wait(0.3);
    EXPECT_TRUE(popUps()->isClosing());
    // A pop-up on its way out takes no press, and a video's success at this point revives nobody.
    press("Watch_video-new.png");
    host().OnVideoAdsSuccess();
    EXPECT_EQ(nextPopUp(), PopUpType::RushComplete);
    EXPECT_EQ(script.count("showInterstitial 5"), 0);
    EXPECT_EQ(revives(), 0);
    EXPECT_EQ(storedCoins(), RevivePrice);
}

TEST_F(Revive, TheCountdownWaitsForAVideoWhichRevivesForFree)
{
    runOutOfTime(RevivePrice);
    press("Watch_video-new.png");
    press("Watch_video-new.png");
    // Coins cannot be spent while the video is pending, and 30 s do not move the countdown from 3.
    press("25");
    wait(30);
    ASSERT_TRUE(findLabel("3", popUps()->getPopUp()));
    EXPECT_EQ(script.count("showInterstitial 5"), 1);

    host().OnVideoAdsSuccess();
    step();
    // Play does not resume in the very next frame; solve() then waits until it has.
    EXPECT_EQ(gameState(), eGameState::Paused);
    solve();
    EXPECT_EQ(revives(), 1);
    EXPECT_EQ(storedCoins(), RevivePrice);
}

TEST_F(Revive, ACancelledVideoNeitherResumesPlayNorFreesTheBackKey)
{
    runOutOfTime(RevivePrice);
    press("Watch_video-new.png");
    host().OnVideoAdsFailed();
    step();

    // The failure hands control back to the countdown alone, which runs on to the results.
    pressBack();
    EXPECT_EQ(gameState(), eGameState::Paused);
    EXPECT_FALSE(me_bIsPopUpCanRemove);
    EXPECT_EQ(nextPopUp(), PopUpType::RushComplete);
    EXPECT_EQ(revives(), 0);
}

TEST_F(Revive, AnAnswerLeftOverFromAnEarlierVideoBuysNothing)
{
    startRun(RevivePrice);
    // Both the flag and the answer come without a video having been asked for from this offer, so
    // neither may count as payment.
    me_bVideoAdsSucceed = true;
    ASSERT_TRUE(waitFor(PopUpType::Revive));
    host().OnVideoAdsSuccess();
    EXPECT_EQ(nextPopUp(), PopUpType::RushComplete);
    EXPECT_EQ(revives(), 0);
    EXPECT_EQ(script.count("postAnalyticsEvents Conversion VideoAd"), 0);
}

} // namespace
} // namespace quillo
