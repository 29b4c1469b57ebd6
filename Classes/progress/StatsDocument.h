#pragma once

#include "core/Globals.h"
#include "core/StoreKeys.h"
#include "progress/LanguageStats.h"

#include <limits>
#include <optional>
#include <vector>

namespace quillo {

/// A value that lives in three places: the statistics document, the store and a global.
template <class T>
struct Mirrored {
    const char* member = nullptr;
    const char* storeKey = nullptr;
    T* global = nullptr;
    T whenMissing = {};
    T least = {};
    T most = std::numeric_limits<T>::max();
};

inline constexpr std::array<Mirrored<int>, 8> StatsCounters{{
    {"StarsCount", key::PlayerLevel, &me_iLevelNumber, 1, 1, 10000},
    {"CoinsCount", key::Coins, &me_iCoinCount, 125},
    {"XPCount", key::XPCount, &me_iXPCount},
    {"JackpotsWon", key::JackpotsWon, &me_iJackpotsWon},
    {"MiniRollCount", key::MiniRollCount, &me_iMiniRollCount, 1},
    {"FreeHintCount", key::FreeHintCount, &me_iFreeHintCount},
    {"TotalPuzzlePlayed", key::TotalPuzzlePlayed, &me_iTotalPuzzlePlayed},
    {"TotalSessionPlayed", key::TotalSessionPlayed, &me_iTotalSessionPlayed},
}};

inline constexpr std::array<Mirrored<bool>, 4> StatsFlags{{
    {"TutorialChallenge", key::TutorialChallenge, &me_bTutorialChallenge, true},
    {"TutorialClue", key::TutorialClue, &me_bTutorialClue, true},
    {"TutorialAnswer", key::TutorialAnswer, &me_bTutorialAnswer, true},
    {"TutorialHint", key::TutorialHint, &me_bTutorialHint, true},
}};

/// What a statistics text holds, be it the file's or the cloud's. A member of the wrong type, a negative count, a time
/// that is not a finite float or a level out of range counts as missing.
struct StatsDocument {
    /// The languages that the text has a record for.
    std::vector<LanguageStats> career;
    std::vector<RushLanguageStats> rush;
    /// In the order of the two tables above.
    std::array<std::optional<int>, StatsCounters.size()> counters;
    std::array<std::optional<bool>, StatsFlags.size()> flags;

    /// Nothing unless the text is JSON with a "Stats" object.
    static std::optional<StatsDocument> parse(std::string_view text);
    /// Nothing either if a record or member that the text has counts as missing: a file the game wrote never has one,
    /// so the file is damaged.
    static std::optional<StatsDocument> parseWhole(std::string_view text);
    /// Compact JSON; nothing if a time cannot be written.
    std::optional<std::string> toText() const;

    bool operator==(const StatsDocument&) const = default;
};

} // namespace quillo
