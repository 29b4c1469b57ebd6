#pragma once

#include "progress/AnswerTimes.h"

#include <string_view>

namespace quillo {

/// The career record of one language.
struct LanguageStats {
    std::string_view language = {};
    int puzzleCount = 1;
    int hintsUsed = 0;
    AnswerTimes times = {};

    /// Sets the puzzle count, adds the hints and records the time.
    void UpdateData(int newPuzzleCount, int hints, float seconds);

    bool operator==(const LanguageStats&) const = default;
};

/// The challenge record of one language.
struct RushLanguageStats {
    std::string_view language = {};
    int sessionCount = 0;
    int bestScore = 0;
    int wordCount = 0;
    int hintsUsed = 0;
    AnswerTimes times = {};

    /// Sets the best score as given, adds the other counts and records the time.
    void UpdateData(int sessions, int best, int words, int hints, float seconds);

    bool operator==(const RushLanguageStats&) const = default;
};

} // namespace quillo
