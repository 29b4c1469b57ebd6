/*
 * Holds one counted goal, read from and written to a single line of text such as
 * "int_Session_Greater_3_10". The type at the front decides whether the progress is kept as int or
 * float, and from then on only events carrying that type move it. The observer above it asks
 * whether the target is reached and resets the count when needed.
 */
#include "progress/AchievementObserverCondition.h"

#include "core/Counting.h"
#include "core/Split.h"
#include "engine/base/Format.h"
#include "progress/AchievementEvents.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace quillo {

namespace {

// In the order of eAchObserverComparison.
constexpr std::array<std::string_view, 4> ComparisonWords{"None", "Equal", "Greater", "Less"};

/// Reads the number that the text begins with.
template <class T>
bool readNumber(std::string_view text, T& number)
{
    // Characters after the number are ignored, so "12abc" reads as 12, while an empty text fails.
    // The last test refuses "inf" and "nan", which from_chars accepts for a float.
    return std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc() && std::isfinite(number);
}

} // namespace

template <class T>
bool AchievementObserverCondition::readProgress(std::string_view current, std::string_view target)
{
    auto& progress = m_progress.emplace<Progress<T>>();
    return readNumber(current, progress.current) && readNumber(target, progress.target);
}

std::optional<AchievementObserverCondition> AchievementObserverCondition::parse(std::string_view text)
{
    enum { Type, Name, Comparison, Current, Target, PartCount };
    const std::vector<std::string> parts = split(text, '_');
    // The example "int_Session_Greater_3_10" splits into exactly five parts, with 3 as the current
    // count and 10 as the target. The underscore separates the parts, so an event name must not
    // contain one. Parts beyond the fifth are ignored.
    if (parts.size() < PartCount)
        return std::nullopt;

    AchievementObserverCondition condition;
    condition.m_strConditionName = parts[Name];
    // An unknown word does not reject the text; the comparison then keeps its default.
    if (const auto* word = std::ranges::find(ComparisonWords, parts[Comparison]); word != ComparisonWords.end())
        condition.m_eComparison = static_cast<eAchObserverComparison>(word - ComparisonWords.begin());

    if (parts[Type] == "int" && condition.readProgress<int>(parts[Current], parts[Target]))
        return condition;
    if (parts[Type] == "float" && condition.readProgress<float>(parts[Current], parts[Target]))
        return condition;
    return std::nullopt;
}

std::string AchievementObserverCondition::GetAsString() const
{
    const std::string subject =
        m_strConditionName + '_' + std::string(ComparisonWords[static_cast<std::size_t>(m_eComparison)]);
    // This must stay the mirror of parse(), or saved progress could not be read back. A float is
    // written with six decimals, 12.5 as 12.500000.
    if (const auto* count = std::get_if<Progress<int>>(&m_progress))
        return "int_" + subject + engine::formatText("_%d_%d", count->current, count->target);
    const auto& time = std::get<Progress<float>>(m_progress);
    return "float_" + subject + engine::formatText("_%f_%f", time.current, time.target);
}

void AchievementObserverCondition::UpdateCondition(std::string_view event, int value)
{
    auto* progress = std::get_if<Progress<int>>(&m_progress);
    // An int sent to a float condition changes nothing even if the name matches, and the other
    // overload ignores int conditions likewise.
    if (!progress || event != m_strConditionName)
        return;
    // For Language the value is a total and replaces the count; other events bring an amount to
    // add. From 2, a value of 3 gives 3 for Language but 5 for Session.
    if (event == AchievementEvent::Language)
        progress->current = value;
    else
        addTo(progress->current, value);
}

void AchievementObserverCondition::UpdateCondition(std::string_view event, float value)
{
    auto* progress = std::get_if<Progress<float>>(&m_progress);
    if (progress && event == m_strConditionName)
        progress->current += value;
}

bool AchievementObserverCondition::ConditionSatisfied() const
{
    // Met once the count reaches the target: 9 of 10 is not enough, 10 of 10 is, and more still
    // counts.
    return std::visit([](const auto& progress) { return progress.current >= progress.target; }, m_progress);
}

void AchievementObserverCondition::Reset()
{
    // Only the count goes back; the target stays, so the goal can be pursued again.
    std::visit([](auto& progress) { progress.current = 0; }, m_progress);
}

bool AchievementObserverCondition::hasCounted() const
{
    return std::visit([](const auto& progress) { return progress.current != 0; }, m_progress);
}

} // namespace quillo
