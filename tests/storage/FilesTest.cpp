/*
 * Checks that reading reports failure apart from emptiness, and that a safe write leaves either
 * the old file or the new one. The two fault tests move the strike one operation later per round,
 * until a write gets through untouched.
 */
#include "engine/storage/Files.h"

#include "DiskFaults.h"
#include "StorageTest.h"

namespace engine {
namespace {

using disk::Fault;
using FilesTest = StorageTest;

TEST_F(FilesTest, TellsAnEmptyFileFromOneThatCannotBeRead)
{
    // Both folders are the same place, so readAsset() can find what writeDocument() wrote.
    const Files files(folder, folder + "/");
    const std::string large = std::string(100000, '\0') + "end";
    ASSERT_TRUE(files.writeDocument("large", large));
    ASSERT_TRUE(files.writeDocument("empty", ""));

    EXPECT_EQ(files.readDocument("large"), large);
    EXPECT_EQ(files.readAsset("empty"), "");
    EXPECT_EQ(files.readDocument("missing"), std::nullopt);
    // A folder can be opened but not read, which must not pass for an empty file.
    EXPECT_EQ(readFile(folder), std::nullopt);
}

TEST_F(FilesTest, AFailedWriteIsReportedAndLeavesOnlyTheOldFile)
{
    put("document", "old");
    int operation = 0;
    for (;; ++operation) {
        errors.clear();
        disk::arm(Fault::FailOnce, operation);
        const bool written = writeFileSafely(path("document"), "the new one");
        // In the last round the fault has not struck and would otherwise hit a later operation.
        disk::disarm();
        if (written)
            break;
        ASSERT_EQ(readFile(path("document")), "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
        EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("document: No space left")));
    }
    EXPECT_EQ(operation, 4) << "the creation, the write, the sync and the rename are each checked";
    EXPECT_EQ(readFile(path("document")), "the new one");
    EXPECT_FALSE(writeFileSafely(path("document/below a plain file"), ""));
}

TEST_F(FilesTest, AKillAtAnyOperationLeavesTheOldFile)
{
    put("document", "old");
    int operation = 0;
    while (disk::faultStrikesIn([&] {
        // Arming happens in the child, so the parent stays unarmed. A killed child cannot tidy up,
        // so the next round must cope with whatever it left.
        disk::arm(Fault::Kill, operation);
        writeFileSafely(path("document"), "the new one");
    })) {
        ASSERT_EQ(readFile(path("document")), "old");
        ++operation;
    }
    EXPECT_GT(operation, 0);
    EXPECT_EQ(readFile(path("document")), "the new one");
}

} // namespace
} // namespace engine
