// A longer or another run, or one that names each event as it goes:
//
//     MONKEY_SEED=7 MONKEY_EVENTS=250000 MONKEY_TRACE=1 build-check/tests/reliability_tests --gtest_filter='Monkey*'

#include "reliability/Monkey.h"

#include "core/Globals.h"
#include "reliability/Screen.h"

#include <gtest/gtest.h>

namespace quillo {
namespace {

int setting(const char* name, int usual)
{
    // An unset variable gives the usual value. Text that does not start with a number makes stoi
    // throw, which fails the test.
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : usual;
}

void report(const Monkey& monkey)
{
    for (const auto& [screen, events] : monkey.screensReached())
        std::printf("%8d events on %s\n", events, screen.c_str());
    for (const auto& [scene, languages] : monkey.languagesPlayed())
        std::printf("%8zu languages played on %s\n", languages.size(), scene.c_str());
}

TEST(MonkeyTest, CannotBreakTheGame)
{
    const int seed = setting("MONKEY_SEED", 1);
    const int events = setting("MONKEY_EVENTS", 5000);
    const bool traces = setting("MONKEY_TRACE", 0) != 0;

    Monkey monkey(seed);
    for (int event = 1; event <= events; ++event) {
        const char* name = monkey.act();
        if (traces)
            std::fprintf(stderr, "%d %s: %s, %d coins\n", event, name, Screen().name().c_str(), me_iCoinCount);
        // A failed EXPECT deep inside an event does not stop it, so the run is stopped here, at
        // the first event that caused one. The message has the seed to repeat it with. The report
        // is then left out.
        ASSERT_FALSE(HasFailure()) << "in event " << event << " (" << name << ") of seed " << seed;
    }
    monkey.goToMenu();

    report(monkey);
    // The size counts scenes in which a puzzle was tried, not languages. A run of few events may
    // not reach all three.
    EXPECT_EQ(monkey.languagesPlayed().size(), 3U) << "the monkey has to get into every mode";
}

} // namespace
} // namespace quillo
