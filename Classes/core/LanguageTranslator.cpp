#include "core/LanguageTranslator.h"

#include "core/Json.h"
#include "core/Languages.h"
#include "core/Singleton.h"

namespace quillo {

LanguageTranslator* LanguageTranslator::m_PtrLanguageTranslator = nullptr;

LanguageTranslator* LanguageTranslator::getInstance()
{
    return instanceIn(m_PtrLanguageTranslator);
}

void LanguageTranslator::LoadTranslationFile()
{
    m_texts.clear();
    json::Document table;
    if (!json::parseAsset("LanguageData/LanguageData.json", table) || !table.IsObject())
        return;

    for (const auto& tag : table.GetObject()) {
        for (const Language& language : Languages) {
            if (const auto text = json::text(json::member(&tag.value, language.key)))
                m_texts[tag.name.GetString()].emplace(language.key, *text);
        }
    }
}

std::string LanguageTranslator::getTranslatorStringWithTag(std::string_view tag) const
{
    const auto texts = m_texts.find(tag);
    if (texts == m_texts.end())
        return {};
    const auto text = texts->second.find(me_Language);
    return text == texts->second.end() ? std::string() : text->second;
}

std::string translate(std::string_view tag)
{
    return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
}

} // namespace quillo
