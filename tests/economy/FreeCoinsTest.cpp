// The daily bonus and the free-coins hub, on a set clock.

#include "EconomyTest.h"
#include "core/Links.h"
#include "core/Moments.h"
#include "engine/base/Clock.h"
#include "progress/StatsManager.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <limits>

namespace quillo {
namespace {

class DailyBonusTest : public EconomyTest {
protected:
    /// Launches as a player whose bonus is due with these days' flags set.
    void launchWithBonus(std::initializer_list<int> days)
    {
        // Day 1's flag is cleared before the list is applied, so an empty list leaves no day set
        // and {2, 4} does not bring in day 1.
        launchAsRegular([days] {
            store().setBool(key::DailyBonusAvailable, true);
            store().setBool(key::BonusDays[0], false);
            for (int day : days)
                store().setBool(key::BonusDays[day - 1], true);
        });
    }

    /// What the claim pays.
    int claim()
    {
        // The payment is measured as a change of the stored balance, so a claim that pays nothing
        // gives 0. The pop-up must still be up at the press.
        EXPECT_EQ(openPopUp(), PopUpType::DailyBonus);
        const int before = storedCoins();
        press("Claim");
        return storedCoins() - before;
    }
};

TEST_F(DailyBonusTest, TheLadderClimbsForFiveDaysAndStartsAgain)
{
    launchWithBonus({1});
    // Each launch kills the game straight after the claim.
    for (int coins : {25, 75, 150, 250, 500, 25}) {
        EXPECT_EQ(claim(), coins);
        // Exactly a day is not enough: the bonus comes only when more than a day has passed, so
        // the next second brings it. That is still early enough to keep the streak.
        advanceClock(SecondsPerDay);
        launchToMenu();
        EXPECT_NE(openPopUp(), PopUpType::DailyBonus);
        advanceClock(1);
        launchToMenu();
    }
    // The five days make 25 + 75 + 150 + 250 + 500 = 1000, and the sixth claim adds 25 as day 1
    // again.
    EXPECT_EQ(storedCoins(), StartingCoins + 1025);
    EXPECT_EQ(script.count("dailyBonusStarted 24"), 6);
}

TEST_F(DailyBonusTest, AStoredBalanceOutOfRangeStopsAtTheLimitAndOneThatCannotBeRightIsRestored)
{
    constexpr int Documented = 400;
    constexpr int Most = std::numeric_limits<int>::max();
    const struct {
        const char* stored; ///< As SQLite reads it.
        int read;
        int paid;
        const char* logged;
    } cases[] = {
        {"99999999999", Most, Most, nullptr},
        {"2147483640", Most - 7, Most, nullptr},
        {"-5", Documented, Documented + 25, "the stored coin balance -5 is damaged; it is read as 400"},
        {"'abc'", Documented, Documented + 25, R"(the stored coin balance "abc" is damaged; it is read as 400)"},
    };
    // Each case starts in an emptied data folder. The first launch leaves 400 coins in the
    // settings and in the saved document, then the settings alone are changed, so a balance of 400
    // read later can only come from the document.
    for (const auto& [stored, read, paid, logged] : cases) {
        SCOPED_TRACE(stored);
        kill();
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directory(dataFolder);
        launchAsRegular([] { store().setInt(key::Coins, Documented); });
        stats().SaveStats();
        // The game is ended before the database is edited, so that it cannot write its own balance
        // over the new one.
        kill();
        sqlite3* settings = nullptr;
        sqlite3_open((dataFolder + "/settings.db").c_str(), &settings);
        const std::string update = std::string("UPDATE settings SET value = ") + stored + " WHERE key = 'Coins'";
        EXPECT_EQ(sqlite3_exec(settings, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(settings);

        // Capturing begins before the launch, as a damaged balance is logged when the launch reads
        // it.
        LoggedErrors errors;
        launchWithBonus({1});
        EXPECT_EQ(me_iCoinCount, read);
        EXPECT_TRUE(shows(std::to_string(read)));
        if (logged)
            EXPECT_THAT(errors.take(), testing::ElementsAre(logged));
        else
            EXPECT_THAT(errors.take(), testing::IsEmpty());
        // The returned amount is not compared, since at the limit it is less than 25: from
        // 2147483640 only 7 more coins fit.
        claim();
        EXPECT_EQ(storedCoins(), paid);
        EXPECT_EQ(countersInTheDocument()["CoinsCount"], paid);
        launchToMenu();
        EXPECT_EQ(me_iCoinCount, paid);
        EXPECT_THAT(errors.take(), testing::IsEmpty());
    }
}

TEST_F(DailyBonusTest, AMissedDayLosesTheStreak)
{
    launchWithBonus({3});
    EXPECT_EQ(claim(), 150);
    // The bonus came due after one day and was left unclaimed for another. Past two full days the
    // ladder falls back to day 1, instead of going on to 250 for day 4.
    advanceClock(2 * SecondsPerDay + 1);
    launchToMenu();
    EXPECT_EQ(claim(), 25);
}

TEST_F(DailyBonusTest, OddDayFlagsStillGiveADay)
{
    launchWithBonus({});
    EXPECT_EQ(claim(), 25);
    // Of several flags the lowest day wins, and its claim clears the stray flag of day 4 as well.
    launchWithBonus({2, 4});
    EXPECT_EQ(claim(), 75);
    EXPECT_FALSE(store().getBool(key::BonusDays[3]));
}

TEST_F(DailyBonusTest, ClaimingIsTheOnlyWayOutAndPaysOnce)
{
    launchWithBonus({1});
    pressBack();
    tap(OutsideThePopUp);
    settle();
    EXPECT_EQ(claim(), 25);
    // The pop-up is still closing, so the second press comes while it is up and must find nothing
    // left to pay.
    EXPECT_EQ(claim(), 0);
    wait(1.4);
    EXPECT_EQ(openPopUp(), PopUpType::None);
    EXPECT_TRUE(shows("150"));
}

class FreeCoinsTest : public EconomyTest {
protected:
    void openHub()
    {
        launchAsRegular();
        open(PopUpType::FreeCoins);
    }
};

TEST_F(FreeCoinsTest, TheBonusEntryCountsDownAndThenOpensTheBonus)
{
    openHub();
    EXPECT_TRUE(shows(" 24:00:00"));
    // This leaves 3661 seconds, which is one hour, one minute and one second.
    passTime(SecondsPerDay - 3661);
    EXPECT_TRUE(shows(" 01:01:01"));
    passTime(3661);
    EXPECT_TRUE(shows(" 00:00:00"));
    // At zero exactly a day has passed, but the wait ends only after that, so the entry stays off
    // for one more second.
    EXPECT_FALSE(findButton("Daily Bonus")->isEnabled());

    passTime(1);
    press("Daily Bonus");
    settle();
    EXPECT_EQ(openPopUp(), PopUpType::DailyBonus);
}

TEST_F(FreeCoinsTest, TheRollEntryCountsDownToOneSpin)
{
    openHub();
    passTime(2 * SecondsPerHour);
    EXPECT_TRUE(shows("Next Roll 00:00:00"));
    passTime(1);
    // Three more hours would have room for another wait, yet free spins do not pile up.
    passTime(3 * SecondsPerHour);
    press("Mini Roll X1");
    settle();
    EXPECT_TRUE(shows("Start X1"));
}

TEST_F(FreeCoinsTest, TheLikePaysOnceEverAndOnlyOnline)
{
    openHub();
    script.answers["isInternetConnected"] = false;
    press("Visit Our Page");
    EXPECT_EQ(script.count("showToastMessage"), 1);
    EXPECT_EQ(storedCoins(), StartingCoins);

    script.answers["isInternetConnected"] = true;
    press("Visit Our Page");
    press("Visit Our Page");
    EXPECT_THAT(platform->openedUrls, testing::ElementsAre(links::SocialPage));

    advanceClock(7 * SecondsPerDay);
    openHub();
    press("Visit Our Page");
    EXPECT_EQ(storedCoins(), StartingCoins + 50);
}

TEST_F(FreeCoinsTest, TheShareComesBackAfterMoreThanADay)
{
    openHub();
    press("Share a Post");
    host().OnTwitterShareSuccess();

    for (const auto& [seconds, isOpen] : {std::pair{SecondsPerDay, false}, {1, true}}) {
        pressBack();
        settle();
        advanceClock(seconds);
        open(PopUpType::FreeCoins);
        EXPECT_EQ(findButton("Share a Post")->isEnabled(), isOpen);
    }
}

TEST_F(FreeCoinsTest, AMomentStoredAheadOfTheClockCountsAsNow)
{
    // A clock that was set ahead and then put right leaves its moments in the future.
    constexpr std::time_t Ahead = 77 * SecondsPerHour;
    // Looks the button up at each call, since the hub is closed and opened again between the
    // checks.
    const auto enabled = [this](const char* entry) { return [this, entry] { return findButton(entry)->isEnabled(); }; };
    const struct {
        const char* moment;
        int hours;
        const char* countdown;
        std::function<bool()> isBack;
    } cases[] = {
        {key::BonusStartTime, 24, " 24:00:00", enabled("Daily Bonus")},
        {key::MiniRollStartTime, 2, "Next Roll 02:00:00", [this] { return shows("Mini Roll X1"); }},
        {key::TwitterShareTime, 24, nullptr, enabled("Share a Post")},
    };
    for (const auto& [moment, hours, countdown, isBack] : cases) {
        SCOPED_TRACE(moment);
        engine::wallclock::set(StartTime);
        launchAsRegular([moment] {
            store().setString(moment, formatMoment(StartTime + Ahead));
            store().setBool(key::TwitterShareOpen, false);
        });
        // The launch itself pulls the moment back to the present. Left alone, the wait for the
        // bonus would last 77 + 24 = 101 hours.
        EXPECT_EQ(store().getString(moment), formatMoment(StartTime));
        open(PopUpType::FreeCoins);
        wait(1);
        if (countdown) {
            EXPECT_TRUE(shows(countdown));
        }
        for (const auto& [seconds, over] : {std::pair{hours * SecondsPerHour, false}, {1, true}}) {
            pressBack();
            settle();
            advanceClock(seconds);
            open(PopUpType::FreeCoins);
            wait(1);
            EXPECT_EQ(isBack(), over) << seconds;
        }
    }
}

} // namespace
} // namespace quillo
