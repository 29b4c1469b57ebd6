/*
 * Checks that the player's progress outlives damaged files, a lost store, kills and clock changes,
 * and that levels, counters and the pop-up show it correctly. Progress lives in two places: the
 * store holds the counters and flags, and a JSON document holds these as well as the records of
 * each language. Tests change one of the two, often kill the game, launch again and see which side
 * wins. While the store is intact its balance counts; when it is gone the document fills it again.
 */
#include "core/Moments.h"
#include "engine/base/Clock.h"
#include "engine/storage/Files.h"
#include "progress/StatsDocument.h"
#include "progress/StatsManager.h"
#include "progress/StatsPopUp.h"
#include "support/GameTest.h"
#include "support/Playing.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace quillo {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class StatsTest : public GameTest {
protected:
    /// Launches as far as the splash's data load.
    void load(const Callback& prepare = {})
    {
        launch(prepare);
        wait(0.6);
    }

    /// Every record, counter and flag is in the file.
    void expectWholeFile() const
    {
        const auto saved = StatsDocument::parse(readFile(m_documentPath).value_or(""));
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->career.size(), Languages.size());
        EXPECT_EQ(saved->rush.size(), Languages.size());
        EXPECT_TRUE(std::ranges::all_of(saved->counters, [](auto counter) { return counter.has_value(); }));
        EXPECT_TRUE(std::ranges::all_of(saved->flags, [](auto flag) { return flag.has_value(); }));
    }

    const std::string m_documentPath = dataFolder + "/StatsData.json";
};

TEST_F(StatsTest, ADamagedDocumentIsMovedAsideAndNamedAndNeverCostsTheStoredBalance)
{
    load();
    stats().UpdateStats("ENGLISH", 2, 1, 7.5);
    stats().SaveStats();
    const std::string whole = *readFile(m_documentPath);
    // The coins are added after the save, so the document still says 125 while the store says
    // 1125. Each launch below must come up with the store's figure.
    addCoins(1000);
    const std::string aside = m_documentPath + ".damaged";

    // The intact document and no document at all both count as sound: neither may log an error or
    // leave a file moved aside.
    const std::optional<std::string> sound[] = {whole, std::nullopt};
    // The long runs of brackets would exhaust the stack of a parser that recurses without a depth
    // limit. In the last text the digits after the point push the combined exponent below the
    // range of a 32-bit int.
    const std::string damaged[] = {
        "",
        whole.substr(0, whole.size() / 2),
        "[]",
        R"({"Stats":null})",
        R"({"Stats":{"CoinsCount":"9","LanguageStats":[1],"RushLanguageStats":{"HINDI":3},"TutorialClue":0}})",
        R"({"Stats":{"LanguageStats":{"ENGLISH":{"PuzzleCount":2,"ShortestTime":"7.5"}}}})",
        std::string(100000, '['),
        R"({"Stats":{"LanguageStats":{"ENGLISH":{"PuzzleCount":)" + std::string(100000, '[') + "}}}}",
        R"({"Stats":{"CoinsCount":0.00000000000000000000000000001e-2147483639}})",
    };
    LoggedErrors errors;
    // Prepares the files, launches and checks the balance. Taking the errors before loading throws
    // away older ones, so the caller sees those of this launch alone.
    const auto launchWith = [&](const std::optional<std::string>& text) {
        std::filesystem::remove(m_documentPath);
        std::filesystem::remove(aside);
        if (text)
            writeFileSafely(m_documentPath, *text);
        errors.take();
        load();
        EXPECT_EQ(me_iCoinCount, 1125);
    };
    // The next save must produce a complete document again, now with the store's 1125 coins in
    // place of the old 125.
    const auto expectRepairedBySave = [&] {
        stats().SaveStats();
        expectWholeFile();
        EXPECT_THAT(*readFile(m_documentPath), HasSubstr(R"("CoinsCount":1125)"));
    };

    for (const auto& text : sound) {
        SCOPED_TRACE(text.value_or("no file").substr(0, 60));
        launchWith(text);
        // The saved record says 2. With no file the default applies, which says 1.
        EXPECT_EQ(stats().getStatsObserver()->getLanguageStats("ENGLISH").puzzleCount, text ? 2 : 1);
        EXPECT_THAT(errors.take(), testing::IsEmpty());
        EXPECT_FALSE(std::filesystem::exists(aside));
        expectRepairedBySave();
    }
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 60));
        launchWith(text);
        EXPECT_EQ(readFile(aside), text);
        EXPECT_THAT(errors.take(), testing::ElementsAre(m_documentPath + " is damaged; it was moved to " + aside));
        // The damaged texts that still contain a puzzle count of 2 must not pass it on, so the
        // default's 1 is expected.
        EXPECT_EQ(stats().getStatsObserver()->getLanguageStats("ENGLISH").puzzleCount, 1);
        expectRepairedBySave();
    }
}

TEST_F(StatsTest, WithNoDocumentThatCanBeReadTheGameStillPlaysAndTheNextSaveWritesOne)
{
    // Neither the player's document nor the default can be read now, so the records have no source
    // and the coins come from the store.
    replaceAsset("StatsData/StatsData.json", "{");
    writeFileSafely(m_documentPath, "[]");
    launchAsRegular([] { store().setInt(key::Coins, 300); });
    EXPECT_EQ(me_iCoinCount, 300);

    open(PopUpType::Stats);
    EXPECT_TRUE(shows(": 00:00:00"));
    pressBack();
    settle();
    press(translate("Challenge"));
    ASSERT_TRUE(solveByTaps(*this));
    wait(1);
    // This save has no earlier document to build on and still has to write each language, counter
    // and flag.
    stats().SaveStats();
    expectWholeFile();
}

TEST_F(StatsTest, ASaveAlsoKeepsWhatTheStoreHadNotFlushed)
{
    load();
    store().setInt(key::Coins, 777);
    // The kill follows at once and would lose a pending write, so SaveStats has to flush the store
    // as well.
    stats().SaveStats();
    kill();
    load();
    EXPECT_EQ(me_iCoinCount, 777);
}

TEST_F(StatsTest, WithTheStoreLostTheDocumentBringsThePlayerBack)
{
    load();
    // The values are set in the store alone, so the save must carry them from there into the
    // document.
    for (const char* name : {key::Coins, key::PlayerLevel, key::XPCount, key::TotalSessionPlayed})
        store().setInt(name, 42);
    stats().UpdateStats("TAMIL", 8, 1, 12);
    // The puzzle number is replaced by 9, hints add up to 1 + 2 = 3, and the times 12 and 4.5 give
    // the shortest, the longest and the total of 16.5.
    stats().UpdateStats("TAMIL", 9, 2, 4.5);
    stats().SaveStats();
    EXPECT_THAT(
        *readFile(m_documentPath),
        HasSubstr(R"("TAMIL":{"PuzzleCount":9,"HintsUsed":3,"ShortestTime":4.5,"LongestTime":12.0,"TotalTime":16.5})"));
    kill();
    // SQLite keeps recent writes in the -wal file and its index in the -shm file, so all three
    // have to go for the store to be lost.
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(dataFolder + "/settings.db" + suffix);

    load();
    // The second launch shows that the restored counters also last beyond the launch that restored
    // them.
    load();
    for (const int counter : {me_iCoinCount, me_iLevelNumber, me_iXPCount, me_iTotalSessionPlayed})
        EXPECT_EQ(counter, 42);
    EXPECT_EQ(stats().getStatsObserver()->getLanguageStats("TAMIL").hintsUsed, 3);
}

// Each round pays for or earns something, kills the game with no save requested by the test, and
// compares the document with the store after a relaunch.
TEST_F(StatsTest, AKillAfterAnyPaymentLeavesTheDocumentWithTheStoresCounters)
{
    const auto play = [this] {
        press(translate("Play"));
        ASSERT_TRUE(waitUntilPlayable(*this));
    };
    // One row is one payment: prepare fills the store for the launch, pay plays up to the moment
    // of the kill, and alsoKept runs after the relaunch.
    const struct {
        const char* payment;
        Callback prepare;
        Callback pay;
        Callback alsoKept = {}; ///< Checks the store at the relaunch, and may play on.
    } payments[] = {
        {"coins bought, with the shop still open",
         {},
         [this] {
             open(PopUpType::BuyCoins);
             press("INR  199.00");
             host().OnInAppSuccess(PurchaseResultCode::CoinSet2PurchaseSucceed);
             // One step after the host's answer is all the time the game gets to record the
             // purchase.
             step();
         }},
        {"a free hint", [] { store().setInt(key::FreeHintCount, 2); },
         [&] {
             play();
             press("HintIcon.png");
         },
         [] { EXPECT_EQ(store().getInt(key::HintsUsed), 1); }},
        {"a hint bought with coins",
         {},
         [&] {
             play();
             press("HintIcon.png");
         },
         [] { EXPECT_EQ(store().getInt(key::HintsUsed), 1); }},
        {"a spin of the prize roll", [] { store().setInt(key::MiniRollCount, 2); },
         [this] {
             ASSERT_EQ(openPopUp(), PopUpType::MiniRoll);
             press("Start X2");
             wait(1);
         }},
        {"a spin that came back at the launch",
         {},
         [this] {
             enterBackground();
             // Three hours exceed the two-hour wait, so the launch gives a spin back without any
             // press.
             advanceClock(3 * SecondsPerHour);
             launchToMenu();
             ASSERT_EQ(openPopUp(), PopUpType::MiniRoll);
         }},
        {"the last spin, killed in the blink of its result", [] { store().setInt(key::MiniRollCount, 1); },
         [this] {
             ASSERT_EQ(openPopUp(), PopUpType::MiniRoll);
             press("Start X1");
             // The kill comes straight after Stop, before the result has finished blinking.
             press("Stop");
         },
         [this] {
             EXPECT_EQ(store().getString(key::MiniRollStartTime), "") << "the wait begins once the result has shown";
             // The spin was spent and its prize paid, so the wait begins with the game.
             wait(0.6);
             // The wait starts at the present time of the relaunched game, which is a minute after
             // the kill, and not at the time of the spin.
             EXPECT_EQ(store().getString(key::MiniRollStartTime), formatMoment(wallclock::now()));
             EXPECT_EQ(script.count("miniRollStarted 2"), 1);
             EXPECT_EQ(me_iMiniRollCount, 0);
         }},
        {"a level, with its pop-up up", [] { store().setInt(key::XPCount, 9); },
         [&] {
             play();
             ASSERT_TRUE(solveByTaps(*this));
             ASSERT_TRUE(waitUntil([this] { return openPopUp() == PopUpType::LevelUp; }));
         }},
    };
    for (const auto& [payment, prepare, pay, alsoKept] : payments) {
        SCOPED_TRACE(payment);
        kill();
        // The folder is emptied after the kill, so no round inherits files from the one before,
        // and it is made again for the new launch to write to.
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directory(dataFolder);
        launchAsRegular(prepare);
        const auto before = countersInTheStore();

        pay();
        kill();
        // The document is read before the relaunch, because launching could bring it up to date
        // and hide a payment that was missing from it.
        const auto documented = countersInTheDocument();
        advanceClock(60);
        // Clearing the requests lets alsoKept count those of the relaunch alone.
        script.requests.clear();
        launch();
        // Without this check a payment that changed nothing would pass, as both sides would still
        // agree.
        EXPECT_NE(countersInTheStore(), before);
        EXPECT_EQ(documented, countersInTheStore());
        if (alsoKept)
            alsoKept();
    }
}

TEST(StatsDocumentTest, AValueThatCannotBeRightCountsAsMissing)
{
    // A bad member must give the same result as leaving it out. The first loop puts it next to the
    // language records, the second inside one of them.
    const auto empty = StatsDocument::parse(R"({"Stats":{"LanguageStats":{"ODIA":{}}}})");
    // The stars fail on both sides of their range, at 0 and at 10001. The value 4294967296 is
    // 2^32, which would turn into 0 if cut to 32 bits.
    for (const std::string members : {R"("StarsCount":0)", R"("StarsCount":10001)", R"("CoinsCount":-1)",
                                      R"("XPCount":1.5)", R"("XPCount":4294967296)", R"("TutorialHint":"yes")"})
        EXPECT_EQ(StatsDocument::parse(R"({"Stats":{"LanguageStats":{"ODIA":{}},)" + members + "}}"), empty) << members;
    for (const std::string members :
         {R"("PuzzleCount":-3)", R"("TotalTime":-1)", R"("TotalTime":1e39)", R"("TotalTime":null)"})
        EXPECT_EQ(StatsDocument::parse(R"({"Stats":{"LanguageStats":{"ODIA":{)" + members + "}}}}"), empty) << members;
}

TEST_F(StatsTest, TheCloudGetsTheNewTextEvenWhenTheFileCannotBeWritten)
{
    load();
    // A directory that is not empty takes the document's place, so no file can be written or
    // renamed onto that path. This relies on load having left no file there, as create_directories
    // would throw.
    std::filesystem::create_directories(m_documentPath + "/in-the-way");
    addCoins(5);
    stats().SaveStats();
    EXPECT_THAT(stats().getStatsData(), StartsWith(R"({"Stats":{"LanguageStats":{"ENGLISH":)"));
    // The text in memory has moved on to 125 + 5 coins although the write failed.
    EXPECT_THAT(stats().getStatsData(), HasSubstr(R"("CoinsCount":130)"));
}

TEST_F(StatsTest, ATimeThatIsNoNumberLeavesTheOldFile)
{
    load();
    stats().SaveStats();
    const auto before = readFile(m_documentPath);
    // JSON has no way to write infinity. The save has to give up as a whole, so the new puzzle
    // number does not reach the file either.
    stats().UpdateStats("ENGLISH", 2, 0, std::numeric_limits<float>::infinity());
    stats().SaveStats();
    EXPECT_EQ(readFile(m_documentPath), before);
}

TEST_F(StatsTest, WaitsAreCountedInRealSecondsAcrossMidnightAndTheChangeToSummerTime)
{
    // A wait ends one second after its full length: 7200 seconds bring no spin, 7201 do. The share
    // and the bonus follow after one day, the restart of the bonus ladder after two.
    const struct {
        int elapsed;
        bool spin;
        bool shareAndBonus;
        bool ladderRestarts;
    } cases[] = {
        {7200, false, false, false}, {7201, true, false, false},  {86400, true, false, false},
        {86401, true, true, false},  {172800, true, true, false}, {172801, true, true, true},
    };

    // Without tzset the C library may go on using the old zone.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // From the first start the two-hour wait crosses midnight, and the longer ones the change to summer time. From the
    // other two every wait crosses a change of the clocks, forward or back.
    for (const char* startText : {"Sat Mar 29 23:30:00 2025", "Sun Mar 30 01:30:00 2025", "Sun Oct 26 01:30:00 2025"}) {
        for (const auto& [elapsed, spin, shareAndBonus, ladderRestarts] : cases) {
            SCOPED_TRACE(testing::Message() << startText << " + " << elapsed);
            const std::time_t start = *parseMoment(startText);
            // The clock is set before the load, since the launch decides which waits are over.
            wallclock::set(start + elapsed);
            load([start] {
                for (const char* moment : {key::MiniRollStartTime, key::TwitterShareTime, key::BonusStartTime})
                    store().setString(moment, formatMoment(start));
                for (const char* flag : {key::TwitterShareOpen, key::DailyBonusAvailable, key::BonusDays[0]})
                    store().setBool(flag, false);
                store().setBool(key::BonusDays[2], true);
                store().setBool(key::StatsApplied, true);
                store().setInt(key::MiniRollCount, 0);
            });
            EXPECT_EQ(me_iMiniRollCount, spin ? 1 : 0);
            EXPECT_EQ(me_bTwitterShare, shareAndBonus);
            EXPECT_EQ(me_bDailyBonusAvailable, shareAndBonus);
            // Day 0 starts closed and day 2 open. A restart swaps the two, while an unbroken
            // ladder leaves them as they were.
            EXPECT_EQ(store().getBool(key::BonusDays[0]), ladderRestarts);
            EXPECT_EQ(store().getBool(key::BonusDays[2]), !ladderRestarts);
        }
    }
}

TEST_F(StatsTest, EachCareerCounterWrapsAtItsOwnEnd)
{
    load();
    for (const Language& language : Languages) {
        me_Language = language.key;
        *language.level = language.puzzleCount - 1;
        EXPECT_EQ(stats().getPlayedAndUpdateLanguagePuzzleCounts(), language.puzzleCount - 1);
        EXPECT_EQ(store().getInt(language.levelKey()), language.puzzleCount);
        EXPECT_EQ(stats().getPlayedAndUpdateLanguagePuzzleCounts(), 1);
        EXPECT_EQ(store().getInt(language.levelKey()), 1);
    }
    *currentLanguage()->level = -7;
    StatsManager::getPlayedAndUpdateLanguagePuzzleCounts();
    EXPECT_EQ(*currentLanguage()->level, 1) << "a counter below its range would repeat puzzle 0";

    // A language that is not in the list has no counter to advance, and the result is 0.
    me_Language = "KLINGON";
    EXPECT_EQ(stats().getPlayedAndUpdateLanguagePuzzleCounts(), 0);
}

TEST_F(StatsTest, LevelProgressRunsFromOneThresholdToTheNext)
{
    const struct {
        int level;
        int points;
        float percentage;
    } cases[] = {{1, 0, 0}, {1, 5, 50}, {1, 10, 0}, {2, 20, 50}, {4, 115, 75}, {4, 3, 0}};
    for (const auto& [level, points, percentage] : cases) {
        me_iLevelNumber = level;
        me_iXPCount = points;
        EXPECT_FLOAT_EQ(StatsManager::getLevelProgressPercentage(), percentage) << points;
    }
}

TEST_F(StatsTest, ThePopUpShowsBothRecordsOfTheLanguageAndLeadsToTheProfile)
{
    launchAsRegular();
    // 3725.9 seconds are 3600 + 120 + 5 with the fraction dropped, shown as 01:02:05.
    stats().UpdateStats("ENGLISH", 2, 4, 3725.9);
    stats().UpdateRushStats("ENGLISH", 1, 77, 12, 0, 30);
    // A higher score in another language shows that the pop-up reads the current language's
    // record.
    stats().UpdateRushStats("HINDI", 1, 99, 12, 0, 30);

    open(PopUpType::Stats);
    EXPECT_TRUE(shows(": 01:02:05"));
    EXPECT_TRUE(shows(": 4"));

    // The menu has a "Challenge" caption of its own, so the search is limited to the pop-up.
    tap(*findLabel(translate("Challenge"), find<StatsPopUp>()));
    EXPECT_TRUE(shows(": 77"));
    EXPECT_FALSE(shows(": 4"));

    EXPECT_EQ(store().getString(key::ProfileName), "Guest");
    press("Guest");
    settle();
    EXPECT_EQ(openPopUp(), PopUpType::Profile);
}

} // namespace
} // namespace quillo
