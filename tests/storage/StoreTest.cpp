/*
 * Tests the store on real files, and on a disk that is made to fail at chosen operations. The
 * usual course is to set values, flush or sync them, and read them back through a second Store on
 * the same file, so that nothing can come from the first one's memory. Faults are armed through
 * `disk`, and the error lines that the base fixture collects show what the store reported.
 */
#include "engine/storage/Store.h"

#include "DiskFaults.h"
#include "StorageTest.h"
#include "engine/storage/Files.h"

#include <csignal>

namespace engine {
namespace {

using disk::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StoreTest : public StorageTest {
protected:
    std::string file() const { return path("settings.db"); }

    // Writes one number under two keys, so that a test can tell a flush that was split from one
    // that was kept or lost as a whole.
    void saveCoins(int coins) const
    {
        Store store(file());
        store.setInt("Coins", coins);
        store.setInt("Check", coins);
        store.sync();
    }
};

TEST_F(StoreTest, KeepsEachTypeAndLetsAKeyChangeIt)
{
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // 9 bytes for the three Devanagari characters, 1 for the zero and 5 for the rest make 15.
    const std::string name("नाम\0'; --", 15);
    {
        Store store(file());
        store.setBool("flag", true);
        store.setInt("whole", -2147483647);
        store.setFloat("real", 10.62F);
        store.setString("text", name);
        store.setString("digits", "007");
        store.setString("changing", "text");
        // Flushed here so that `changing` is already in the file as text when it becomes a number.
        // The new type is then checked twice, before the next flush and after reopening.
        store.flush();
        store.setFloat("changing", 2.5F);
        EXPECT_EQ(store.getFloat("changing"), 2.5F);
        store.flush();
    }
    const Store store(file());
    EXPECT_TRUE(store.getBool("flag"));
    EXPECT_EQ(store.getInt("whole"), -2147483647);
    EXPECT_EQ(store.getFloat("real"), 10.62F);
    EXPECT_EQ(store.getString("text"), name);
    // Comes back as 7 if text that looks like a number is ever stored as one.
    EXPECT_EQ(store.getString("digits"), "007");
    // The key holds 2.5 by now, and reading it as a whole number drops the fraction.
    EXPECT_EQ(store.getInt("changing"), 2);
    EXPECT_FALSE(store.getBool("absent"));
    EXPECT_EQ(store.getString("absent"), "");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StoreTest, AKillKeepsWhatWasFlushedAndNoMore)
{
    ASSERT_TRUE(disk::faultStrikesIn([&] {
        Store store(file());
        store.setInt("Coins", 125);
        store.flush();
        store.setInt("Coins", 0);
        // SIGKILL cannot be caught, so the store's destructor does not run and cannot write the 0
        // that was set after the flush.
        raise(SIGKILL);
    }));
    EXPECT_EQ(Store(file()).getInt("Coins"), 125);
}

TEST_F(StoreTest, OnlySyncWaitsForTheDisk)
{
    Store store(file());
    // The first flush makes the file, which waits for the disk once.
    store.setInt("Coins", 0);
    store.flush();
    // The second round shows that flushes still do not wait once a sync has been made.
    for (int round = 0; round < 2; ++round) {
        const int before = disk::syncCount();
        for (int coins = 1; coins <= 1500; ++coins) {
            store.setInt("Coins", coins);
            store.flush();
        }
        EXPECT_EQ(disk::syncCount(), before);
        store.sync();
        EXPECT_GT(disk::syncCount(), before);
    }
}

TEST_F(StoreTest, AFaultAtAnyOperationLosesNothingFlushedAndSplitsNoFlush)
{
    for (const Fault fault : {Fault::FailOnce, Fault::Full, Fault::Kill}) {
        int operation = 0;
        // Moves the fault one operation further each time, until a run ends without meeting it.
        // That last run is checked too.
        for (bool struck = true; struck; ++operation) {
            SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(fault) << " at operation " << operation);
            saveCoins(1);
            struck = disk::faultStrikesIn([&] {
                Store store(file());
                store.setInt("Earlier", operation);
                // Flushed before the fault is armed, so this value has to survive whatever happens
                // next.
                store.flush();
                disk::arm(fault, operation);
                store.setInt("Coins", 2);
                store.setInt("Check", 2);
                store.sync();
            });
            const Store store(file());
            EXPECT_EQ(store.getInt("Earlier"), operation);
            // After a strike either the old 1 or the new 2 will do, as the flush may have been
            // complete by then. Without a strike only 2 is right. Whichever it is, both keys must
            // agree.
            EXPECT_THAT(store.getInt("Coins"), testing::AnyOf(2, struck ? 1 : 2));
            EXPECT_EQ(store.getInt("Check"), store.getInt("Coins"));
        }
        // Keeps the loop from passing without having tested much. The count includes the run that
        // was not struck, so 4 means that operations 0, 1 and 2 were.
        EXPECT_GT(operation, 3);
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StoreTest, OnAFullDiskItStillReadsSaysSoOnceAndCatchesUpLater)
{
    saveCoins(125);
    {
        // Armed before the store is opened, so that opening and reading also have to work on the
        // full disk.
        disk::arm(Fault::Full, 0);
        Store store(file());
        const int coinsRead = store.getInt("Coins");
        store.setInt("Coins", 175);
        store.flush();
        store.flush();
        disk::disarm();
        EXPECT_EQ(coinsRead, 125);
        // Two flushes have failed by now, but they may log only one line.
        EXPECT_THAT(errors, ElementsAre(HasSubstr("settings.db")));
        // The value is not set again: this flush has to write the 175 that the failed ones could
        // not.
        store.flush();
    }
    EXPECT_EQ(Store(file()).getInt("Coins"), 175);
}

TEST_F(StoreTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty)
{
    constexpr std::size_t Page = 4096;
    saveCoins(125);
    const std::string sound = *readFile(file());
    const std::string junk(Page, 'x');
    // Four kinds of damage: nothing but junk, a file cut off 100 bytes into its second page, and a
    // sound file whose second or third page is overwritten. replace() throws if its position lies
    // beyond the end, so the sound file must have at least 8192 bytes.
    for (const std::string& damaged : {junk, sound.substr(0, Page + 100), std::string(sound).replace(Page, Page, junk),
                                       std::string(sound).replace(2 * Page, Page, junk)}) {
        put("settings.db", damaged);
        errors.clear();
        EXPECT_EQ(Store(file()).getInt("Coins"), 0);
        // The copy must match byte for byte in each round, so it also has to replace the one that
        // the round before left under the same name.
        EXPECT_EQ(readFile(file() + ".damaged"), damaged);
        saveCoins(7);
        EXPECT_EQ(Store(file()).getInt("Coins"), 7);
        // The file is opened three times in a round, but only the first opening finds damage to
        // report.
        EXPECT_THAT(errors, ElementsAre(HasSubstr("damaged")));
    }
}

TEST_F(StoreTest, WhereItCannotWriteItWorksInMemoryFromWhatItCanRead)
{
    // An ordinary file where the path needs a folder, so a store below it can be neither found nor
    // created.
    put("plain file", "");
    saveCoins(125);
    disk::protectExistingFiles(true);
    // The first place has nothing to read and starts at 0. The second can be read but not written,
    // and starts at the 125 saved above.
    for (const auto& [where, stored] : {std::pair(path("plain file/settings.db"), 0), std::pair(file(), 125)}) {
        Store store(where);
        EXPECT_EQ(store.getInt("Coins"), stored);
        store.setInt("Coins", 175);
        store.sync();
        EXPECT_EQ(store.getInt("Coins"), 175);
    }
    disk::protectExistingFiles(false);
    EXPECT_FALSE(std::filesystem::exists(file() + "-shm"));
    // The 175 lived only in the memory of a store that is gone.
    EXPECT_EQ(Store(file()).getInt("Coins"), 125);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("will not be saved"), HasSubstr("will not be saved")));
}

} // namespace
} // namespace engine
