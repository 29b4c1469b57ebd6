#pragma once

#include "progress/AchievementEvents.h"
#include "progress/AchievementObserver.h"

namespace quillo {

/// Owns the achievements document, which it reads once, when it is first asked for.
class AchievementManager {
public:
    static AchievementManager* getInstance();

    /// A missing or damaged document gives way to the default; the stored flags prevent a second report.
    AchievementManager();

    /// Passes an AchievementEvent on. Its effect is judged at the next one, or by CheckAllAchievementsComplete(), which
    /// every batch of events ends with.
    void OnAchievementUpdate(std::string_view event, int value);
    void OnAchievementUpdate(std::string_view event, float value);
    /// Unlocks all that are due, and saves the document; true when every achievement is completed.
    bool CheckAllAchievementsComplete();
    /// One event and then the check.
    void post(std::string_view event, int value);
    /// Starts afresh every achievement, not yet completed, that this event sends back to zero, and saves the document
    /// if a count changed. A challenge run begins so: the goals of one run count nothing of a run that never ended.
    void resetGoalsUndoneBy(std::string_view event);

    /// Tells the host and readies the announcement, unless the name's stored flag says that this was done before.
    void CheckAndUnlockAchievement(const std::string& name);

    void SaveAchievements() const;
    void OnApplicationQuit() const { SaveAchievements(); }

    /// Of the last unlock that the host was told of, in English.
    const std::string& getLastUnlockAchievementName() const { return m_strLastUnlockAchievementName; }
    const std::string& getLastUnlockAchievementDescription() const { return m_strLastUnlockAchievementDescription; }
    int getAchievementTag() const { return m_iAchievementTag; }

    const std::vector<AchievementObserver>& GetAchievements() const { return m_vAchievements; }
    void ClearAllCurrentAchievements() { m_vAchievements.clear(); }

    /// Drops a banner for the achievement into the running scene.
    static void createAchievementToast(std::string_view id);

private:
    template <class Number>
    void passOn(std::string_view event, Number value);

    static AchievementManager* m_PtrAchievementManager;

    std::vector<AchievementObserver> m_vAchievements;
    std::string m_strLastUnlockAchievementName;
    std::string m_strLastUnlockAchievementDescription;
    int m_iAchievementTag = 0;
};

/// Short for the instance.
inline AchievementManager& achievements()
{
    return *AchievementManager::getInstance();
}

} // namespace quillo
