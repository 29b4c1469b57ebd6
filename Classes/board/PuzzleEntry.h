#pragma once

#include <string>
#include <vector>

namespace quillo {

/// A letter is what fits on one tile: in the Indian scripts, mostly a consonant with its vowel sign.
using Letters = std::vector<std::string>;

struct PuzzleEntry {
    static constexpr std::size_t LetterCount = 4;

    /// Those of the entry's first word, in order.
    Letters letters;
    /// Every word that counts as right, each as plain text.
    std::vector<std::string> answers;
};

/// The letters as plain text.
std::string createWord(const Letters& letters);
/// The order may come out unchanged.
Letters randomShuffle(Letters letters);

} // namespace quillo
