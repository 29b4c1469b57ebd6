#pragma once

#include <random>

namespace quillo {

/// The monkey's chance, kept apart from the game's. The same seed gives the same throws on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_source(seed) {}

    int below(std::size_t count) { return static_cast<int>(m_source() % count); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool oneIn(int count) { return below(count) == 0; }

    /// The range must not be empty.
    auto pick(const auto& range) { return std::begin(range)[below(std::size(range))]; }
    template <class T>
    T pick(std::initializer_list<T> values)
    {
        return values.begin()[below(values.size())];
    }

private:
    std::mt19937_64 m_source;
};

} // namespace quillo
