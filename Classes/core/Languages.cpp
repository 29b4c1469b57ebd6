/*
 * Finds rows of the Languages table by a linear search on the key, reading me_Language anew each
 * time, so a change of language counts from the next call.
 */
#include "core/Languages.h"

#include "engine/base/Format.h"

#include <algorithm>

namespace quillo {

std::string Language::levelKey() const
{
    // Built on keyName, not on key: the row "ODIA" gives "LEVEL_ORIYA".
    return "LEVEL_" + std::string(keyName);
}

const Language* findLanguage(std::string_view key)
{
    const auto* found = std::ranges::find(Languages, key, &Language::key);
    return found == Languages.end() ? nullptr : found;
}

const Language* currentLanguage()
{
    return findLanguage(me_Language);
}

void noteLanguageLevel()
{
    if (const Language* language = currentLanguage())
        me_LanguageLevel = engine::formatText("Level_%04d", *language->level);
}

bool languageIs(std::initializer_list<std::string_view> keys)
{
    return std::ranges::find(keys, me_Language) != keys.end();
}

} // namespace quillo
