#include "core/Languages.h"
#include "core/host/ShareScreen.h"
#include "core/ui/SavingNotice.h"
#include "core/ui/Toasts.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sightings.h"
#include "engine/storage/Files.h"
#include "progress/AchievementManager.h"
#include "progress/StatsManager.h"
#include "storage/DiskFaults.h"
#include "support/GameTest.h"
#include "support/Playing.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace quillo {
namespace {

namespace fs = std::filesystem;
using disk::Fault;
using testing::AnyOf;

constexpr const char* Statistics = "StatsData.json";
constexpr const char* Achievements = "AchievementData.json";
constexpr int StartingCoins = 125;
constexpr int Bought = 480;

class SavesTest : public GameTest, public testing::WithParamInterface<Fault> {
protected:
    SavesTest()
    {
        setLogSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error)
                m_errors.emplace_back(line);
        });
    }

    ~SavesTest() override { setLogSink({}); }

    /// As far as the splash gets with the player's files.
    void launchAndLoad()
    {
        launch();
        stats();
        achievements();
    }

    std::string document(const char* name) const { return readFile(dataFolder + "/" + name).value_or(""); }

    /// Leaves both documents on disk, and coins that are newer than they are and only in the store's log. (A payment
    /// would take the statistics document along.)
    void buyAndBeKilled()
    {
        launchAsRegular();
        enterBackground();
        store().setInt(key::Coins, StartingCoins + Bought);
        store().flush();
        rememberFiles();
        kill();
    }

    /// Runs `work` in a process of its own once for each file operation that it makes after calling `arm`, with the
    /// fault at that operation. Each time, `check` looks at a game that was launched from what this left behind.
    void atEachOperation(const std::function<void(const Callback& arm)>& work, const Callback& check)
    {
        int operation = 0;
        for (bool struck = true; struck && !HasFailure(); ++operation) {
            SCOPED_TRACE(testing::Message() << "operation " << operation);
            restoreFiles();
            struck = disk::faultStrikesIn([&] { work([&] { disk::arm(GetParam(), operation); }); });
            launchAndLoad();
            check();
            EXPECT_THAT(m_errors, testing::IsEmpty());
            EXPECT_FALSE(fs::exists(dataFolder + "/settings.db.damaged"));
        }
        EXPECT_GT(operation, 5);
    }

    void restoreFiles()
    {
        kill();
        fs::remove_all(dataFolder);
        fs::create_directory(dataFolder);
        for (const auto& [path, content] : m_files)
            writeFileSafely(path, content);
    }

private:
    void rememberFiles()
    {
        for (const fs::directory_entry& file : fs::directory_iterator(dataFolder))
            m_files[file.path()] = *readFile(file.path());
    }

    std::map<std::string, std::string> m_files;
    std::vector<std::string> m_errors;
};

TEST_P(SavesTest, AFaultInASaveLeavesEachDocumentOldOrNewAndLosesNoFlushedCoin)
{
    const auto earnAndSave = [this](const Callback& arm) {
        launchAndLoad();
        stats().UpdateStats("TAMIL", 2, 1, 12);
        arm();
        creditCoins(VideoReward);
        enterBackground();
    };
    buyAndBeKilled();
    const std::array before{document(Statistics), document(Achievements)};
    earnAndSave([] {});
    const std::array after{document(Statistics), document(Achievements)};
    ASSERT_TRUE(before[0] != after[0] && before[1] != after[1]);

    // One failure is made up for by the next flush. Otherwise the reward is safe from its own flush on.
    bool rewardIsSafe = GetParam() == Fault::FailOnce;
    atEachOperation(earnAndSave, [&] {
        EXPECT_THAT(document(Statistics), AnyOf(before[0], after[0]));
        EXPECT_THAT(document(Achievements), AnyOf(before[1], after[1]));
        rewardIsSafe = rewardIsSafe || document(Statistics) == after[0] || me_iCoinCount != StartingCoins + Bought;
        EXPECT_EQ(me_iCoinCount, StartingCoins + Bought + (rewardIsSafe ? VideoReward : 0));
    });
    EXPECT_EQ((std::array{document(Statistics), document(Achievements)}), after);
}

TEST_P(SavesTest, AFaultInTheLaunchAfterAKillLosesNoFlushedCoin)
{
    buyAndBeKilled();
    atEachOperation(
        [this](const Callback& arm) {
            arm();
            launchAndLoad();
            // A full disk can still be read. Only a crash gets out of this process.
            if (GetParam() == Fault::Full && me_iCoinCount != StartingCoins + Bought)
                std::abort();
            enterBackground();
        },
        [] { EXPECT_EQ(me_iCoinCount, StartingCoins + Bought); });
}

TEST_P(SavesTest, AFaultInTheFirstLaunchStillLeavesANewPlayer)
{
    atEachOperation(
        [this](const Callback& arm) {
            arm();
            launchAndLoad();
        },
        [] {
            EXPECT_EQ(me_iCoinCount, StartingCoins);
            EXPECT_EQ(me_Language, "ENGLISH");
            EXPECT_EQ(store().getInt(Languages.back().levelKey()), 1);
        });
}

bool isWithin(const Node* node, const Node& root)
{
    for (; node; node = node->getParent()) {
        if (node == &root)
            return true;
    }
    return false;
}

/// What of the running screen the notice lies over: its buttons and texts, by what they say or are.
std::vector<std::string> coveredByTheNotice(const TestGame& game)
{
    const Toasts* notice = game.find<Toasts>();
    if (!notice)
        return {"no notice"};
    const Rect box = game.findAll<Sprite>(const_cast<Toasts*>(notice)).front()->getBoundingBox();
    std::vector<std::string> covered;
    for (const Sighting& seen : sightAll(*director().getRunningScene())) {
        if (seen.kind == Sighting::Kind::Picture || isWithin(seen.node, *notice) || !overlaps(box, seen.box))
            continue;
        const auto* label = dynamic_cast<const Label*>(seen.node);
        covered.push_back(label ? label->getString() : "a button");
    }
    return covered;
}

class FullDiskTest : public GameTest {
protected:
    ~FullDiskTest() override { disk::disarm(); }

    /// What the player has won: the counters of the statistics, the balance and every language's puzzle.
    static std::map<std::string, int> winnings()
    {
        std::map<std::string, int> won = countersInTheStore();
        won[key::Coins] = store().getInt(key::Coins);
        for (const Language& language : Languages)
            won[language.levelKey()] = store().getInt(language.levelKey());
        return won;
    }
};

TEST_F(FullDiskTest, ADiskThatFillsInPlayRaisesTheNoticeUntilASaveSucceedsAndLosesNothingOnceRoomIsMade)
{
    launchAsRegular();
    const std::string notice =
        SavingNotice::textFor({.cause = Unwritable::Cause::DiskFull, .folder = dataFolder, .owner = {}});
    EXPECT_THAT(notice, testing::HasSubstr(dataFolder));
    EXPECT_THAT(notice, testing::HasSubstr(translate("NotSavedFreeSpace")));
    press(translate("Play"));
    const int coinsBefore = me_iCoinCount;
    const std::map<std::string, int> before = winnings();
    // The disk fills while the puzzle is played; the game plays on.
    disk::arm(Fault::Full, 0);
    const bool solved = solveByTaps(*this);
    wait(5);
    const bool shown = shows(notice);
    disk::disarm();
    ASSERT_TRUE(solved);
    EXPECT_TRUE(shown) << "the notice is up";
    EXPECT_THAT(coveredByTheNotice(*this), testing::IsEmpty());
    EXPECT_GT(me_iCoinCount, coinsBefore);

    // It goes with the next flush that succeeds, once room is made, and comes again if the disk fills again.
    disk::arm(Fault::Full, 0);
    enterBackground();
    enterForeground();
    step();
    const bool stillShown = shows(notice);
    disk::disarm();
    EXPECT_TRUE(stillShown);
    enterBackground();
    enterForeground();
    step();
    EXPECT_FALSE(shows(notice));

    // One more payment, and a kill: every coin and every puzzle is there.
    ASSERT_TRUE(solveByTaps(*this));
    wait(5);
    const std::map<std::string, int> won = winnings();
    EXPECT_NE(won, before);
    kill();
    launch();
    EXPECT_EQ(winnings(), won);
}

/// Every file under the folder, by its path, with its size and a hash of what it holds.
std::map<std::string, std::string> filesUnder(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string content = readFile(entry.path()).value_or("unreadable");
        files[entry.path()] = std::to_string(content.size()) + " " + std::to_string(std::hash<std::string>()(content));
    }
    return files;
}

class CannotSaveTest : public GameTest {
protected:
    ~CannotSaveTest() override { disk::protectExistingFiles(false); }
};

TEST_F(CannotSaveTest, AGameThatCannotSaveLeavesEveryFileAsItWas)
{
    // As after a first run under sudo: the player may read every file but write none.
    launchAsRegular();
    EXPECT_FALSE(store().trouble());
    platform->rendersImages = true;
    ASSERT_TRUE(director().captureScreenNow(ScreenshotFile));
    enterBackground();
    kill();
    // A damaged document stays where it is too.
    ASSERT_TRUE(writeFileSafely(dataFolder + "/" + Statistics, "[]"));
    const auto before = filesUnder(dataFolder);
    for (const char* name : {"settings.db", Statistics, Achievements, ScreenshotFile})
        ASSERT_TRUE(before.contains(dataFolder + "/" + name)) << name;
    disk::protectExistingFiles(true);

    launch();
    platform->rendersImages = true;
    ASSERT_FALSE(store().canSave());
    ASSERT_TRUE(store().trouble());
    // The notice waits for the player, and the touch that closes it presses nothing under it.
    wait(65);
    const std::string notice = SavingNotice::textFor(*store().trouble());
    EXPECT_TRUE(shows(notice));
    EXPECT_THAT(coveredByTheNotice(*this), testing::IsEmpty());
    press(translate("Play"));
    wait(1);
    EXPECT_FALSE(shows(notice));
    ASSERT_TRUE(findButton(translate("Play"))) << "the menu is still there";
    press(translate("Play"));
    for (int puzzle = 0; puzzle < 2; ++puzzle) {
        ASSERT_TRUE(solveByTaps(*this));
        wait(5);
    }
    EXPECT_GT(me_iCoinCount, StartingCoins) << "the game is played all the same";
    EXPECT_FALSE(director().captureScreenNow(ScreenshotFile));
    enterBackground();
    enterForeground();
    kill();

    EXPECT_EQ(filesUnder(dataFolder), before);
}

TEST_F(CannotSaveTest, OnAFirstRunTheNoticeComesBeforeTheLanguagePickerThatItWouldCover)
{
    // A player who left at the picker meets it again.
    launch();
    wait(8);
    ASSERT_EQ(openPopUp(), PopUpType::Language);
    kill();
    disk::protectExistingFiles(true);

    launch();
    wait(8);
    ASSERT_TRUE(store().trouble());
    EXPECT_TRUE(shows(SavingNotice::textFor(*store().trouble())));
    EXPECT_EQ(openPopUp(), PopUpType::None);
    EXPECT_THAT(coveredByTheNotice(*this), testing::IsEmpty());
    tap(DesignCentre);
    wait(2);
    EXPECT_FALSE(find<Toasts>());
    EXPECT_EQ(openPopUp(), PopUpType::Language);
}

std::string nameOf(const testing::TestParamInfo<Fault>& fault)
{
    constexpr std::array Names{"FailOnce", "FullDisk", "Kill"};
    return Names[static_cast<int>(fault.param)];
}

INSTANTIATE_TEST_SUITE_P(, SavesTest, testing::Values(Fault::FailOnce, Fault::Full, Fault::Kill), nameOf);

} // namespace
} // namespace quillo
