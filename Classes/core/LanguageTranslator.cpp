/*
 * Loads one table of texts, by tag and then by language key, and answers lookups in the language
 * that me_Language names at that moment. LoadTranslationFile has to run before translate can find
 * anything.
 */
#include "core/LanguageTranslator.h"

#include "core/Json.h"
#include "core/Languages.h"
#include "core/Singleton.h"
#include "engine/base/Log.h"

namespace quillo {

LanguageTranslator* LanguageTranslator::m_PtrLanguageTranslator = nullptr;

LanguageTranslator* LanguageTranslator::getInstance()
{
    return instanceIn(m_PtrLanguageTranslator);
}

void LanguageTranslator::LoadTranslationFile()
{
    m_texts.clear();
    // Forgotten with the texts, so that a gap that remains after a reload is logged again.
    m_reported.clear();
    json::Document table;
    if (!json::parseAsset("LanguageData/LanguageData.json", table) || !table.IsObject())
        return;

    for (const auto& tag : table.GetObject()) {
        for (const Language& language : Languages) {
            // A language with no string under this tag is left out, and shows up later as a failed
            // lookup.
            if (const auto text = json::text(json::member(&tag.value, language.key)))
                m_texts[tag.name.GetString()].emplace(language.key, *text);
        }
    }
}

std::string LanguageTranslator::getTranslatorStringWithTag(std::string_view tag) const
{
    if (const auto texts = m_texts.find(tag); texts != m_texts.end()) {
        if (const auto text = texts->second.find(me_Language); text != texts->second.end())
            return text->second;
    }
    // Once for each, else a table that failed to load would fill the log.
    if (m_reported.emplace(std::string(tag) + '/' + me_Language).second)
        engine::logError("there is no %s text for the tag \"%.*s\"", me_Language.c_str(), static_cast<int>(tag.size()),
                         tag.data());
    // The caller gets an empty text, not the tag.
    return {};
}

// Text fetched earlier does not follow a change of language; it has to be asked for again.
std::string translate(std::string_view tag)
{
    return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
}

} // namespace quillo
