/*
 * Checks that an error quoting malformed UTF-8 or control characters comes out as one line with
 * those bytes written as \xNN, while valid text in any of the tried scripts is unchanged.
 */
#include "engine/base/Log.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(LogTest, AnErrorIsOneLineWhateverItQuotes)
{
    std::vector<std::string> lines;
    setLogSink([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
    const std::pair<const char*, const char*> cases[] = {
        {"Ka\xFFm\xC3", R"(Ka\xFFm\xC3)"},
        {"cut \xE0\xA4 short", R"(cut \xE0\xA4 short)"},
        {"overlong \xC0\xAF", R"(overlong \xC0\xAF)"},
        {"surrogate \xED\xA0\x80", R"(surrogate \xED\xA0\x80)"},
        {"too high \xF4\x90\x80\x80", R"(too high \xF4\x90\x80\x80)"},
        {"two\nlines\t\x1B[31mred", R"(two\x0Alines\x09\x1B[31mred)"},
        {"हिन्दी ଓଡ଼ିଆ 😀 é", "हिन्दी ଓଡ଼ିଆ 😀 é"},
    };
    for (const auto& [quoted, shown] : cases)
        logError("name: %s\n", quoted);
    logInfo("\n an info line is left as it is\n");
    // The sink refers to the local vector, so it is removed before the assertion below can leave
    // the test early.
    setLogSink({});

    ASSERT_EQ(lines.size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(lines[i], std::string("name: ") + cases[i].second);
    EXPECT_EQ(lines.back(), "\n an info line is left as it is");
}

} // namespace
} // namespace engine
