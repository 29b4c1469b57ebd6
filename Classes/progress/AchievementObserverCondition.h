#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quillo {

/// Carried in a condition's text and written back; the test is always "at least".
enum class eAchObserverComparison { None, Equal, Greater, Less };

/// A running value and its target, fed by the achievement events of one name and one type.
class AchievementObserverCondition {
public:
    /// From a text such as "int_Puzzle_Greater_3_10": type, event, comparison, running value and target.
    /// Nothing if it is malformed.
    static std::optional<AchievementObserverCondition> parse(std::string_view text);
    std::string GetAsString() const;

    /// Adds the value, except that "Language" replaces it.
    void UpdateCondition(std::string_view event, int value);
    void UpdateCondition(std::string_view event, float value);
    bool ConditionSatisfied() const;
    void Reset();
    /// The name of the events that it counts.
    const std::string& getConditionName() const { return m_strConditionName; }
    /// Whether it has counted anything since its last reset.
    bool hasCounted() const;

private:
    template <class T>
    struct Progress {
        T current;
        T target;
    };

    template <class T>
    bool readProgress(std::string_view current, std::string_view target);

    std::string m_strConditionName;
    eAchObserverComparison m_eComparison = eAchObserverComparison::None;
    std::variant<Progress<int>, Progress<float>> m_progress = {};
};

} // namespace quillo
