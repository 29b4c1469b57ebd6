#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace quillo {

/// The interface texts, by tag and language.
class LanguageTranslator {
public:
    static LanguageTranslator* getInstance();

    /// Replaces the table with the asset's. An unusable file leaves it empty.
    void LoadTranslationFile();

    /// The text in the current language, or the empty text, which is logged once. It is never to be used as a
    /// format string.
    std::string getTranslatorStringWithTag(std::string_view tag) const;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    static LanguageTranslator* m_PtrLanguageTranslator;

    ByName<ByName<std::string>> m_texts;
    mutable std::set<std::string, std::less<>> m_reported; ///< "tag/LANGUAGE" of each text found missing.
};

/// Short for the translator's lookup.
std::string translate(std::string_view tag);

} // namespace quillo
