/*
 * Joins letters into a word, and mixes a copy of them by random swaps.
 */
#include "board/PuzzleEntry.h"

#include "engine/base/Random.h"

#include <numeric>

namespace quillo {

std::string createWord(const Letters& letters)
{
    return std::accumulate(letters.begin(), letters.end(), std::string());
}

Letters randomShuffle(Letters letters)
{
    const std::size_t count = letters.size();
    // Four letters get 16 swaps. An empty list gets none, so the remainder by zero is never
    // reached.
    for (std::size_t swaps = 0; swaps < count * count; ++swaps) {
        const std::size_t first = engine::chance::next() % count;
        const std::size_t second = engine::chance::next() % count;
        letters[first].swap(letters[second]);
    }
    return letters;
}

} // namespace quillo
