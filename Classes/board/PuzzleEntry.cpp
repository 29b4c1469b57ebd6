#include "board/PuzzleEntry.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <numeric>

namespace quillo {

Letters split(std::string_view text, char delimiter)
{
    Letters pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(delimiter, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string createWord(const Letters& letters)
{
    return std::accumulate(letters.begin(), letters.end(), std::string());
}

Letters randomShuffle(Letters letters)
{
    const std::size_t count = letters.size();
    for (std::size_t swaps = 0; swaps < count * count; ++swaps) {
        const std::size_t first = engine::chance::next() % count;
        const std::size_t second = engine::chance::next() % count;
        letters[first].swap(letters[second]);
    }
    return letters;
}

} // namespace quillo
