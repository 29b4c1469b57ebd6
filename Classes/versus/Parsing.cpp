/*
 * Turns each LevelInfo element of an XML asset into section counts for MultiPlayer::LoadData().
 * parseXmlFile() passes this object to the parser, which calls back startElement().
 */
#include "versus/Parsing.h"

#include "versus/MultiPlayer.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace quillo {

namespace {

std::string valueForKey(std::string_view name, const Parsing::Attributes& attributes)
{
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string() : found->second;
}

int toInt(const std::string& text)
{
    // Text without leading digits, as from a missing attribute, gives 0; "12x" gives 12, and
    // values beyond int are clamped to its limits.
    return static_cast<int>(std::clamp<long>(std::strtol(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

} // namespace

bool Parsing::parseXmlFile(std::string_view name)
{
    return engine::parseXmlAsset(name, *this);
}

void Parsing::startElement(std::string_view name, const Attributes& attributes)
{
    if (name != "LevelInfo")
        return;

    MultiPlayer::SectionCounts counts{};
    // Attribute names count from 1, so Section1 fills counts[0].
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts[i] = toInt(valueForKey("Section" + std::to_string(i + 1), attributes));
    m_source.LoadData(counts);
}

} // namespace quillo
