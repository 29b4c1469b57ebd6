/*
 * Launches the game on a clock that the tests can move, then reads back the stored values and
 * globals that the launch leaves. The tests go from seeding the store, through frame size and
 * trips to the background, to the text form of stored moments. Whatever a launch depends on, such
 * as the clock, the frame size or the locale, is set before launch() is called. Moments pass
 * through the store as text, so secondsSince() and isBeforeToday() take the name of an entry and
 * not a time.
 */
#include "core/Moments.h"
#include "engine/base/Clock.h"
#include "engine/storage/Files.h"
#include "menus/MenuScene.h"
#include "menus/SplashScene.h"
#include "support/GameTest.h"

#include <clocale>
#include <filesystem>

namespace quillo {
namespace {

using ApplicationTest = GameTest;

TEST_F(ApplicationTest, FirstLaunchSeedsTheStoreAndTheNextKeepsWhatPlayChanged)
{
    launch();
    // The second launch finds a filled store, so the coins must stay at 125 and the counters at 1
    // and not be added to again.
    launch();
    EXPECT_EQ(storedCoins(), 125);
    EXPECT_EQ(store().getString("Language"), "ENGLISH");
    EXPECT_EQ(store().getString("playerAvatarName"), "Avatar1.png");
    EXPECT_EQ(store().getString("GAME_START_TIME"), "Sun Jun 15 12:00:00 2025\n");
    for (const char* one : {"LEVEL_PLAYER", "MiniRollCount", "LEVEL_ENGLISH", "LEVEL_ORIYA", "LEVEL_PUNJABI"})
        EXPECT_EQ(store().getInt(one), 1) << one;
    for (const char* on : {"Sound", "ADVERTISEMENTS", "DailyBonusAvailable", "BONUS_DAY_1", "READMULTIPLAYERDATA"})
        EXPECT_TRUE(store().getBool(on)) << on;
    EXPECT_FALSE(store().getBool("BONUS_DAY_2"));

    // A 7 that comes back was kept, and a 0 was reset by the launch.
    for (const char* name : {"Coins", "LEVEL_ORIYA", "DEEPLINKCOUNT", "RATEDCOUNT", "INTERSTITAL_COND", "PlayerFALLS"})
        store().setInt(name, 7);
    store().setFloat("PLAYERSCALE", 90);
    store().flush();

    launch();
    for (const char* kept : {"Coins", "LEVEL_ORIYA", "DEEPLINKCOUNT"})
        EXPECT_EQ(store().getInt(kept), 7) << kept;
    for (const char* reset : {"RATEDCOUNT", "INTERSTITAL_COND", "PlayerFALLS"})
        EXPECT_EQ(store().getInt(reset), 0) << reset;
    EXPECT_EQ(store().getFloat("PLAYERSCALE"), 50);
}

TEST_F(ApplicationTest, OnTheFirstOfAMonthTheSeededDatesAreARealYesterday)
{
    // 2025 has no 29 February, so the day before 1 March is the 28th. Taking one from the day
    // number alone would give day 0.
    wallclock::set(parseMoment("Sat Mar  1 08:30:00 2025"));
    launch();
    for (const char* name : {key::LaunchAdsShowTime, key::PromotionShowTime}) {
        EXPECT_EQ(store().getString(name), "Fri Feb 28 08:30:00 2025\n");
        EXPECT_TRUE(isBeforeToday(name));
    }
}

TEST_F(ApplicationTest, ATallFrameKeepsProportionsFromTheTopEdge)
{
    frameSize = {1080, 1920};
    launch();
    EXPECT_FLOAT_EQ(me_fScaleY, 0.75);
    EXPECT_NEAR(me_fPositionY, 96, 0.001);
    // Height 968 lies 56 below the top of the 1024 high design, and 56 * 0.75 = 42, which gives
    // 1024 - 42 = 982.
    EXPECT_FLOAT_EQ(getRespectiveHeight(968), 982);
}

TEST_F(ApplicationTest, TheBackgroundSavesBothDocumentsEvenDuringTheSplash)
{
    launch();
    enterBackground();
    EXPECT_TRUE(files().readDocument("StatsData.json"));
    EXPECT_TRUE(files().readDocument("AchievementData.json"));

    enterForeground();
    EXPECT_TRUE(waitUntil([this] { return find<MenuScene>() != nullptr; }));
    EXPECT_EQ(me_iCoinCount, 125);
}

TEST_F(ApplicationTest, OnlyALongPauseInTheVersusModeRestartsTheGame)
{
    // Eleven seconds in versus mode already restart the game, ten do not, and on the menu even 500
    // seconds change nothing.
    const struct {
        int playerState;
        int pause;
        bool restarts;
    } cases[] = {{key::OnMenu, 500, false}, {key::InVersus, 10, false}, {key::InVersus, 11, true}};

    for (const auto& [playerState, pause, restarts] : cases) {
        SCOPED_TRACE(pause);
        launchAsRegular();
        store().setInt(key::PlayerState, playerState);
        store().setInt(key::PlayerWins, 3);
        loopMusic(sound::Clock);

        enterBackground();
        EXPECT_TRUE(platform->sounds.musicPaused);
        advanceClock(pause);
        enterForeground();
        wait(0.2);

        EXPECT_EQ(find<SplashScene>() != nullptr, restarts);
        // A restart also clears the wins and stops the music, while a short pause leaves the three
        // wins and resumes the loop.
        EXPECT_EQ(store().getInt(key::PlayerWins), restarts ? 0 : 3);
        EXPECT_EQ(platform->sounds.music.empty(), restarts);
        EXPECT_FALSE(platform->sounds.musicPaused);
    }
}

TEST_F(ApplicationTest, AnUnreadableMomentCountsAsLongAgoAndAFutureOneAsNow)
{
    launch();
    // Day 0 has the right layout but is no date, so a check of the layout alone would let it
    // through.
    for (const char* text : {"", "rubbish", "Sun Jun  0 12:00:00 2025\n"}) {
        store().setString("moment", text);
        EXPECT_GT(secondsSince("moment"), 365 * SecondsPerDay) << text;
        EXPECT_TRUE(isBeforeToday("moment")) << text;
    }
    store().setString("moment", formatMoment(StartTime + 40 * SecondsPerDay));
    // This call also changes the store: the moment 40 days ahead is replaced with the current one.
    // Left as it was, it would hold back a daily event for those 40 days.
    EXPECT_FALSE(isBeforeToday("moment"));
    EXPECT_EQ(store().getString("moment"), formatMoment(StartTime)) << "a wait from it starts now";
    EXPECT_EQ(secondsSince("moment"), 0);
}

TEST_F(ApplicationTest, AStoredMomentIsWrittenAndReadAlikeUnderEveryLocale)
{
    // No other locale need be installed, so one is made whose days and months have names of its own.
    const std::string folder = dataFolder + "/locale";
    std::filesystem::create_directory(folder);
    writeFileSafely(folder + "/source",
                    "LC_TIME\n"
                    "abday \"So\";\"Mo\";\"Di\";\"Mi\";\"Do\";\"Fr\";\"Sa\"\n"
                    "day \"So\";\"Mo\";\"Di\";\"Mi\";\"Do\";\"Fr\";\"Sa\"\n"
                    "abmon \"1\";\"2\";\"3\";\"4\";\"5\";\"6\";\"7\";\"8\";\"9\";\"10\";\"11\";\"12\"\n"
                    "mon \"1\";\"2\";\"3\";\"4\";\"5\";\"6\";\"7\";\"8\";\"9\";\"10\";\"11\";\"12\"\n"
                    "d_t_fmt \"%d.%m.%Y %T\"\nd_fmt \"%d.%m.%Y\"\nt_fmt \"%T\"\n"
                    "am_pm \"\";\"\"\nt_fmt_ampm \"\"\nEND LC_TIME\n");
    writeFileSafely(folder + "/charmap", "<code_set_name> ANSI_X3.4-1968\n<escape_char> /\nCHARMAP\n"
                                         "<U0000>..<U007F> /x00\nEND CHARMAP\n");
    // localedef may end with an error status over mere warnings, and -c makes it write the locale
    // all the same. The status is ignored, and the setlocale() below decides.
    std::ignore = std::system(("cd '" + folder + "' && localedef -c -f ./charmap -i ./source ./dates 2>log").c_str());
    setenv("LOCPATH", folder.c_str(), 1);
    ASSERT_TRUE(std::setlocale(LC_TIME, "dates"));

    launch();
    EXPECT_EQ(store().getString("GAME_START_TIME"), "Sun Jun 15 12:00:00 2025\n");
    EXPECT_EQ(secondsSince("GAME_START_TIME"), 0);
    EXPECT_FALSE(isBeforeToday("GAME_START_TIME"));
    EXPECT_TRUE(isBeforeToday(key::PromotionShowTime));

    // Locale and environment belong to the whole process and would carry over into the tests that
    // follow.
    std::setlocale(LC_TIME, "C");
    unsetenv("LOCPATH");
}

} // namespace
} // namespace quillo
