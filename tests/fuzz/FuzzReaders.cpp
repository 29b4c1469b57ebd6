// Feeds arbitrary text to the readers of the player's documents: the statistics (which the cloud restore reads too) and
// the achievements. Whatever a reader accepts must survive being written and read again unchanged.
//
//     cmake --preset fuzz && cmake --build --preset fuzz
//     mkdir corpus && cp assets/data/*.json corpus
//     build-fuzz/tests/fuzz/fuzz_readers -fork=4 -max_total_time=600 corpus
//
// An input that finds a fault belongs in the tests of its reader, not in a corpus here.

#include "core/host/HostCall.h"
#include "progress/AchievementObserver.h"
#include "progress/StatsDocument.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace quillo;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void readStatistics(std::string_view text)
{
    const auto document = StatsDocument::parse(text);
    const auto whole = StatsDocument::parseWhole(text);
    // The file's reader takes what the cloud's does, or nothing.
    require(!whole || whole == document);
    if (!document)
        return;
    const auto written = document->toText();
    if (!written)
        return; // A time that is not a number is refused when saving.
    const auto again = StatsDocument::parse(*written);
    require(again && again->toText() == written);
}

void readAchievements(std::string_view text)
{
    const auto list = AchievementObserver::parseDocument(text);
    if (!list)
        return;
    const std::string written = AchievementObserver::writeDocument(*list);
    const auto again = AchievementObserver::parseDocument(written);
    require(again && AchievementObserver::writeDocument(*again) == written);
}

} // namespace

namespace quillo {

// Reading asks nothing of the host.
HostValue callHostMethod(const char*, const char*, std::span<const HostValue>)
{
    std::abort();
}

} // namespace quillo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readStatistics(text);
    readAchievements(text);
    return 0;
}
