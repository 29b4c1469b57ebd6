#include "engine/base/Random.h"

#include <random>

namespace engine::chance {

namespace {

// The standard fixes this generator's output but not that of its distributions, so the ranges are cut by hand.
std::mt19937_64& generator()
{
    static std::mt19937_64 instance{std::random_device{}()};
    return instance;
}

} // namespace

void seed(std::uint64_t value)
{
    generator().seed(value);
}

std::uint32_t next()
{
    return static_cast<std::uint32_t>(generator()() >> 32);
}

int below(int count)
{
    return count > 0 ? static_cast<int>(generator()() % static_cast<std::uint64_t>(count)) : 0;
}

int between(int low, int high)
{
    return low + below(high - low + 1);
}

float unit()
{
    // 24 bits fit a float exactly, so the result never rounds up to 1.
    return static_cast<float>(next() >> 8) * 0x1p-24F;
}

} // namespace engine::chance
