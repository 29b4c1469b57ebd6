#include "engine/render/Crew.h"

#include <gmock/gmock.h>

#include <atomic>
#include <vector>

namespace engine {
namespace {

TEST(CrewTest, HelpersEnlistedDuringARoundRunTheirJobsOnceBeforeItEnds)
{
    Crew crew(5);
    for (int round = 0; round < 50; ++round) {
        std::vector<std::atomic<int>> runs(6);
        std::atomic<bool> firstDone = false;
        crew.run(2, [&](std::size_t job) {
            ++runs[job];
            if (job != 0)
                return;
            crew.enlist(4);
            crew.enlist(3); // fewer than are at work changes nothing
            crew.enlist(9); // more than there are is all of them
            firstDone = true;
        });
        ASSERT_TRUE(firstDone);
        for (const auto& count : runs)
            ASSERT_EQ(count, 1) << round;
    }

    std::atomic<int> alone = 0;
    crew.run(1, [&](std::size_t job) { alone += static_cast<int>(job) + 1; });
    EXPECT_EQ(alone, 1);
    crew.enlist(6); // outside a round it starts nothing
}

} // namespace
} // namespace engine
