#pragma once

#include "core/Globals.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace quillo {

struct Language {
    std::string_view key;      ///< As stored, and as me_Language holds it.
    std::string_view fileName; ///< As the level files spell it.
    std::string_view keyName;  ///< As the stored keys spell it, "LEVEL_ORIYA" for one.
    int puzzleCount = 0;
    int leaderboard = 0;  ///< Its LanguageTag: the number of its leaderboard on the host.
    int* level = nullptr; ///< The copy of its career counter.

    /// The key of its career counter.
    std::string levelKey() const;
};

inline constexpr std::array<Language, 11> Languages{{
    {"ENGLISH", "English", "ENGLISH", 1000, 1, &me_iLevelEnglish},
    {"HINDI", "Hindi", "HINDI", 3000, 2, &me_iLevelHindi},
    {"MARATHI", "Marathi", "MARATHI", 2500, 3, &me_iLevelMarathi},
    {"KANNADA", "Kannada", "KANNADA", 3000, 4, &me_iLevelKannada},
    {"TAMIL", "Tamil", "TAMIL", 1000, 5, &me_iLevelTamil},
    {"TELUGU", "Telugu", "TELUGU", 3000, 6, &me_iLevelTelugu},
    {"MALAYALAM", "Malayalam", "MALAYALAM", 3000, 7, &me_iLevelMalayalam},
    {"BANGLA", "Bangla", "BANGLA", 3000, 8, &me_iLevelBangla},
    {"GUJARATI", "Gujarati", "GUJARATI", 3000, 9, &me_iLevelGujarati},
    {"ODIA", "Odia", "ORIYA", 3000, 10, &me_iLevelOriya},
    {"PUNJABI", "Punjabi", "PUNJABI", 3000, 11, &me_iLevelPunjabi},
}};

/// Null for a key that is none of the eleven.
const Language* findLanguage(std::string_view key);
/// The language of me_Language, or null.
const Language* currentLanguage();

/// Sets me_LanguageLevel, the label of the analytics events, from the current language's career counter: "Level_0037"
/// for 37. The label is left as it is while there is no current language.
void noteLanguageLevel();

/// Whether the current language is one of these: `languageIs({"TAMIL", "MALAYALAM"}) ? 25 : 30`.
bool languageIs(std::initializer_list<std::string_view> keys);

} // namespace quillo
