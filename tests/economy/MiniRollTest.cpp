/*
 * Plays the mini roll, in which a counter is stopped as near to 1000 as possible, and checks its
 * prizes, its stored spins and the wait for the next free one. A test launches with some spins,
 * starts the counter, and stops it after a set number of frames. Frames and the calendar move
 * separately: step() and wait() run the counter and the blink after a result, while advanceClock()
 * runs the two-hour wait. Results are read from the store, often after another launch, and from
 * the requests that the script recorded.
 */
#include "EconomyTest.h"
#include "core/CoolDown.h"
#include "core/Moments.h"
#include "engine/base/Clock.h"

namespace quillo {
namespace {

class MiniRollTest : public EconomyTest {
protected:
    /// The menu opens the roll by itself when there is a spin.
    void launchWithSpins(int spins)
    {
        // The count must be above 0, or the menu leaves the pop-up closed and the assertion fails.
        launchAsRegular([spins] { store().setInt(key::MiniRollCount, spins); });
        ASSERT_EQ(openPopUp(), PopUpType::MiniRoll);
    }

    /// Returns with the counter at 1.
    void start() { press("Start X" + std::to_string(me_iMiniRollCount)); }

    /// For values from 902 on, where the counter takes a step a frame and shows 1000 on the 650th.
    void rollTo(int value)
    {
        // For 1000 this runs 648 frames and for 950 it runs 598; the press of the button makes up
        // the last two.
        start();
        // The press takes a frame before its release stops the counter.
        step(650 + (value - 1000) - 2);
        press("Stop");
        ASSERT_TRUE(shows(formatText("%04d", value)));
    }

    static int storedSpins() { return store().getInt(key::MiniRollCount); }
};

TEST_F(MiniRollTest, EveryBandPaysItsPrize)
{
    struct Stop {
        int value = 0;
        std::string band;
        int coins = 0;
        int hints = 0;
    };
    const Stop stops[] = {
        {989, "NoPrize"},       {990, "Prize3", 0, 2},  {995, "Prize3", 0, 2}, {996, "Prize2", 100},
        {999, "Prize2", 100},   {1000, "Prize1", 250},  {1001, "Prize2", 100}, {1004, "Prize2", 100},
        {1005, "Prize3", 0, 2}, {1010, "Prize3", 0, 2}, {1011, "NoPrize"},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.value);
        launchWithSpins(2);
        const int coins = storedCoins();
        const int hints = store().getInt(key::FreeHintCount);
        script.requests.clear();

        rollTo(stop.value);
        // rollTo() has already stopped the counter. This second press must neither report another
        // stop nor pay again.
        press("Stop");
        EXPECT_EQ(analytics("Miniroll Stop"), 1);
        EXPECT_EQ(analytics("Miniroll Stop " + stop.band), 1);

        // Launching at once, without waiting for the blink, shows that the prize and the used spin
        // were stored at the stop.
        launch();
        EXPECT_EQ(storedCoins(), coins + stop.coins);
        EXPECT_EQ(store().getInt(key::FreeHintCount), hints + stop.hints);
        EXPECT_EQ(storedSpins(), 1);
    }
    // Of all the stops above only 1000 is a jackpot, and its count lasts through the launches that
    // follow it.
    EXPECT_EQ(store().getInt(key::JackpotsWon), 1);
}

TEST_F(MiniRollTest, ARollCannotBeLeftAndStopsItselfAt1050)
{
    launchWithSpins(2);
    start();
    pressBack();
    tap(OutsideThePopUp);
    press(image::Close);
    // The counter reaches 1050 on the 700th frame, 50 after 1000. Seven frames have gone by in the
    // input since the start.
    step(700 - 7);
    EXPECT_TRUE(shows("1050"));
    EXPECT_FALSE(platform->sounds.looping.empty());

    step();
    EXPECT_EQ(analytics("Miniroll Stop NoPrize"), 1);
    EXPECT_TRUE(platform->sounds.looping.empty());
    wait(0.8);
    // The second spin can be played only if the roll that stopped itself ended properly and its
    // blink is over.
    rollTo(1000);
}

TEST_F(MiniRollTest, TheLastSpinComesBackAfterMoreThanTwoHours)
{
    launchWithSpins(1);
    // With five hours gone before the roll, a full two hours on the countdown can only mean that
    // the wait began after it.
    advanceClock(5 * SecondsPerHour);
    rollTo(950);
    wait(0.8);
    EXPECT_TRUE(shows("Next Roll 02:00:00"));
    EXPECT_EQ(script.count("miniRollStarted 2"), 1);

    passTime(2 * SecondsPerHour);
    EXPECT_TRUE(shows("Next Roll 00:00:00"));
    passTime(1);
    EXPECT_TRUE(shows("Start X1"));
    EXPECT_FALSE(shows("Free Roll"));
    EXPECT_EQ(storedSpins(), 1);
}

TEST_F(MiniRollTest, TheWaitBeginsAsTheBlinkOfTheLastResultEndsToTheSecond)
{
    // The calendar keeps pace with play.
    int steps = 0;
    afterEachStep = [&steps] {
        if (++steps % StepsPerSecond == 0)
            advanceClock(1);
    };
    launchWithSpins(1);
    advanceClock(5 * SecondsPerHour);
    script.requests.clear();
    // Frames spent on launching are dropped, so the first second is added a full second of play
    // after this point.
    steps = 0;
    const std::time_t pressed = wallclock::now();
    start();

    // The roll stops itself after 701 frames, and the blink takes 0.75 s more.
    ASSERT_TRUE(waitUntil([this] { return shows("Next Roll 02:00:00"); }));
    EXPECT_EQ(script.count("miniRollStarted 2"), 1);
    EXPECT_EQ(store().getString(key::MiniRollStartTime), formatMoment(wallclock::now()));
    // At 60 frames a second, 701 frames take 11.68 s, and the blink brings that to 12.43 s, in
    // which the calendar moves 12 times.
    EXPECT_EQ(wallclock::now() - pressed, 12);
    launch();
    EXPECT_EQ(store().getString(key::MiniRollStartTime), formatMoment(wallclock::now())) << "it was flushed";
}

TEST_F(MiniRollTest, LeavingDuringTheBlinkOfTheLastResultBeginsTheWaitThere)
{
    const std::pair<const char*, std::function<void()>> leavings[] = {
        {"closed", [this] { press(image::Close); }},
        {"back key", [this] { pressBack(); }},
        {"tap outside", [this] { tap(OutsideThePopUp); }},
    };
    for (const auto& [way, leave] : leavings) {
        SCOPED_TRACE(way);
        launchWithSpins(1);
        advanceClock(5 * SecondsPerHour);
        script.requests.clear();
        start();
        press("Stop");
        EXPECT_EQ(script.count("miniRollStarted"), 0);

        leave();
        EXPECT_EQ(script.count("miniRollStarted 2"), 1);
        EXPECT_EQ(store().getString(key::MiniRollStartTime), formatMoment(wallclock::now()));
        settle();
        ASSERT_EQ(openPopUp(), PopUpType::None);
        // Closing has already begun the wait, so the end of the pop-up must not begin it a second
        // time.
        EXPECT_EQ(script.count("miniRollStarted"), 1);
        launch();
        // Any moment from before the five-hour jump would count as over by now, so the one stored
        // on leaving has survived the launch.
        EXPECT_FALSE(MiniRollCoolDown.isOver());
    }
}

TEST_F(MiniRollTest, AGameThatEndsDuringTheLastSpinBeginsTheWaitAtItsNextLaunch)
{
    launchWithSpins(1);
    advanceClock(5 * SecondsPerHour);
    start();
    advanceClock(60);
    script.requests.clear();
    launchToMenu();
    // The spin is taken at the start of the roll, not at its result, so ending the game does not
    // give it back.
    EXPECT_EQ(storedSpins(), 0);
    EXPECT_EQ(openPopUp(), PopUpType::None);
    EXPECT_EQ(script.count("miniRollStarted 2"), 1);

    // Counted from the press, 60 + 7195 = 7255 of the 7200 seconds would be gone and no countdown
    // would be left.
    advanceClock(2 * SecondsPerHour - 5);
    open(PopUpType::FreeCoins);
    EXPECT_TRUE(shows("Next Roll 00:00:05")) << "counted from the launch, not the press";
}

TEST_F(MiniRollTest, ASceneChangeEndsARunningRoll)
{
    launchWithSpins(1);
    start();
    enterCareer();
    EXPECT_FALSE(me_bIsMiniRollStart);
    EXPECT_TRUE(platform->sounds.looping.empty());
}

TEST_F(MiniRollTest, AnotherProductsCodeEndsTheWaitAndThePriceStays)
{
    constexpr const char* BuyButton = "Buy 10 Rolls\nINR 199.00";
    // A failed video puts the purchase in place of the free roll. The new button ignores presses
    // for a moment, so that a tap meant for the old one buys nothing.
    const auto failAVideo = [this] {
        press("Free Roll");
        host().OnVideoAdsFailed();
        press(BuyButton); // Too soon to count.
        wait(0.5);
    };
    launchAsRegular();
    open(PopUpType::MiniRoll);
    failAVideo();
    EXPECT_EQ(script.count("inappMiniRoll"), 0);

    press(BuyButton);
    host().OnInAppSuccess(PurchaseResultCode::CoinSet1PurchaseSucceed);
    EXPECT_EQ(storedSpins(), 0);
    // The code for coins gave no spins but did end the wait for the shop, so the button can be
    // pressed again.
    press(BuyButton);
    host().OnInAppSuccess(PurchaseResultCode::MiniRollPurchaseSucceed);

    for (int spin = 0; spin < 10; ++spin) {
        start();
        press("Stop");
        wait(0.8);
    }
    failAVideo();
    EXPECT_TRUE(shows(BuyButton));
}

TEST_F(MiniRollTest, TheFreeSpinThatComesDuringAVideoIsKept)
{
    launchAsRegular();
    open(PopUpType::MiniRoll);
    press("Free Roll");
    // The free spin arrives while the video is still unanswered. The start is held back, so the
    // video's spin adds to it and makes two.
    passTime(2 * SecondsPerHour + 1);
    start(); // Must wait for the answer.
    host().OnVideoAdsSuccess();
    EXPECT_TRUE(shows("Start X2"));
}

TEST_F(MiniRollTest, TheCloseButtonWorksDuringAVideoWhoseAnswerThenPaysNothing)
{
    launchAsRegular();
    enterCareer();
    open(PopUpType::MiniRoll);
    press("Free Roll");
    press(image::Close);
    settle();
    ASSERT_EQ(openPopUp(), PopUpType::None);

    host().OnVideoAdsSuccess();
    settle();
    EXPECT_EQ(storedCoins(), StartingCoins);
    EXPECT_EQ(storedSpins(), 0);
}

TEST_F(MiniRollTest, OnlyTheFirstThreeOpeningsTeach)
{
    for (int opening = 1; opening <= 4; ++opening) {
        launchWithSpins(1);
        // The title moves only while the pop-up teaches, so a change of its scale within five
        // frames tells the two apart. The number of openings carries over from launch to launch.
        const Label* title = findLabel("Stop the clock at 1000");
        const Scale before = title->getScale();
        step(5);
        EXPECT_EQ(title->getScale() != before, opening <= 3) << opening;
    }
}

} // namespace
} // namespace quillo
