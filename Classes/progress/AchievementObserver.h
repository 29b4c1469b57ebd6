#pragma once

#include "progress/AchievementObserverCondition.h"

#include <vector>

namespace quillo {

/// One achievement. It completes when all of its acceptance conditions are met; a disapprove condition that is met
/// sends all of its counts back to zero.
class AchievementObserver {
public:
    /// The achievements of a whole document. Nothing if it has none, or any of them is malformed.
    static std::optional<std::vector<AchievementObserver>> parseDocument(std::string_view text);
    static std::string writeDocument(const std::vector<AchievementObserver>& list);

    /// The key of its stored flag.
    const std::string& getAchievementName() const { return m_strAchievementName; }

    template <class Number>
    void UpdateAchievement(std::string_view event, Number value)
    {
        forEachCondition([&](AchievementObserverCondition& condition) { condition.UpdateCondition(event, value); });
    }

    /// Judges the conditions as they stand, and has the manager unlock the achievement at the moment it completes.
    bool IsCompleted();
    /// Sends every count back to zero, as a met disapprove condition does, if one of them counts this event and the
    /// achievement is not completed. True if a count changed.
    bool resetIfUndoneBy(std::string_view event);

private:
    friend struct AchievementJson;

    void resetAll();

    template <class Visitor>
    void forEachCondition(Visitor visit)
    {
        for (auto* conditions : {&m_vAcceptanceConditions, &m_vDisapproveConditions}) {
            for (AchievementObserverCondition& condition : *conditions)
                visit(condition);
        }
    }

    std::string m_strAchievementId;
    std::string m_strAchievementName;
    std::string m_strAchievementDescription;
    bool m_bAchievementCompleted = false;
    std::vector<AchievementObserverCondition> m_vAcceptanceConditions;
    std::vector<AchievementObserverCondition> m_vDisapproveConditions;
};

} // namespace quillo
