/*
 * Keeps the list of achievements, hands events to those still open, and saves their counts. An
 * event first has each achievement judged on what earlier events left, and is then counted.
 * CheckAllAchievementsComplete() judges once more and saves. When an achievement completes, it
 * calls back into CheckAndUnlockAchievement(), where a stored flag per name keeps the host from
 * being told twice.
 */
#include "progress/AchievementManager.h"

#include "core/Globals.h"
#include "core/Singleton.h"
#include "core/host/InterfaceManager.h"
#include "engine/app/Director.h"
#include "progress/AchievementToasts.h"
#include "progress/SavedDocument.h"

#include <algorithm>

namespace quillo {

namespace {

constexpr SavedDocument Achievements{"AchievementData.json", "AchievementData/AchievementData.json"};

// The key is matched against the achievement's name in the document, so the two must be spelled
// alike. The number is what the host is given.
struct HostAchievement {
    std::string_view key;
    int number = 0;
    const char* displayName = nullptr;
    const char* description = nullptr;
};

// Any other achievement only sets its stored flag.
constexpr HostAchievement HostAchievements[] = {
    {"NOVICE", 1, "Novice", "Your first Challenge"},
    {"SPRINT", 2, "Sprint", "Finish 10 Session"},
    {"WORD_HUNTER", 3, "Word Hunter", "Finish 100 Session in any  language"},
    {"HALF_MARATHON_PLAYAR", 4, "Half Marathon", "Finish 250 Puzzles in any language"},
    {"MARATHON_PLAYAR", 5, "Marathon Player", "Answer 50 words before time runs out"},
    {"PERFECT_COMPLETE", 6, "Perfect complete", "Finish a session without 1 wrong answer"},
    {"THE_SEEKER", 7, "The seeker", "Ask help 5 times to your friend"},
    {"LANGUAGE_CHAMP", 8, "Language Champ", "Complete 500 sessions in any language"},
    {"WORD_PRO", 9, "Word Pro", "Reach experience level 25"},
    {"MULTI_LINGUIST", 10, "Multi linguist", "Complete 5 Sessions in 3 languages"},
    {"RECORD_BREAKER", 11, "Record breaker", "Solve 100 words before time runs out"},
    {"ZORBIX_DIGGER", 12, "Coin Digger", "Collect 1500 coins"},
    {"WORD_WIZARD", 13, "Word Wizard", "Play 10 sessions continuously without hints"},
    {"LOTTERY_WINNER", 14, "Lottery Winner", "Win jackpot amount in a mini roll"},
    {"THE_STREAK", 15, "The Streak", "Play 1 Hour of the game"},
    {"HUSTLER", 16, "Hustler", "Play 3 Hours of the game"},
    {"CHALLENGE_SPRINT", 17, "Challenge Sprint", "Play a single 2 minutes session in Challenge."},
};

} // namespace

AchievementManager* AchievementManager::m_PtrAchievementManager = nullptr;

AchievementManager* AchievementManager::getInstance()
{
    return instanceIn(m_PtrAchievementManager);
}

AchievementManager::AchievementManager()
{
    // If nothing could be loaded, the list simply stays empty.
    if (auto loaded = Achievements.load(AchievementObserver::parseDocument))
        m_vAchievements = std::move(*loaded);
}

template <class Number>
void AchievementManager::passOn(std::string_view event, Number value)
{
    for (AchievementObserver& achievement : m_vAchievements) {
        // IsCompleted() is called for its effects too: it may unlock the achievement or reset its
        // counts before the new event is added. Suppose Session stands at 9 of 10 and a
        // disapproving Hint reaches 1 of 1. The next Session event first sends both to 0 and then
        // counts, leaving Session at 1.
        if (!achievement.IsCompleted())
            achievement.UpdateAchievement(event, value);
    }
}

void AchievementManager::OnAchievementUpdate(std::string_view event, int value)
{
    passOn(event, value);
}

void AchievementManager::OnAchievementUpdate(std::string_view event, float value)
{
    passOn(event, value);
}

bool AchievementManager::CheckAllAchievementsComplete()
{
    bool allCompleted = true;
    // IsCompleted() stands on the left so that it runs for every achievement. With the operands
    // swapped, the first open one would stop the rest from being judged and unlocked. An empty
    // list gives true.
    for (AchievementObserver& achievement : m_vAchievements)
        allCompleted = achievement.IsCompleted() && allCompleted;
    // This ends every batch of events, so that what they counted outlives a kill.
    SaveAchievements();
    return allCompleted;
}

void AchievementManager::post(std::string_view event, int value)
{
    OnAchievementUpdate(event, value);
    CheckAllAchievementsComplete();
}

void AchievementManager::resetGoalsUndoneBy(std::string_view event)
{
    bool changed = false;
    // The |= also calls the function every time, whereas || would skip the remaining achievements
    // after the first change.
    for (AchievementObserver& achievement : m_vAchievements)
        changed |= achievement.resetIfUndoneBy(event);
    if (changed)
        SaveAchievements();
}

void AchievementManager::CheckAndUnlockAchievement(const std::string& name)
{
    if (!store().getBool(name)) {
        // The flag is stored and flushed before the host is called, so an interruption in between
        // cannot lead to a second report.
        store().setBool(name, true);
        store().flush();
        const auto* known = std::ranges::find(HostAchievements, name, &HostAchievement::key);
        if (known != std::end(HostAchievements)) {
            me_bShareAchievement = true;
            host().UnlockAchievement(known->number);
            m_iAchievementTag = known->number;
            m_strLastUnlockAchievementName = known->displayName;
            m_strLastUnlockAchievementDescription = known->description;
        }
    }
    // Saves even if the flag was already set, since the caller has just marked the achievement
    // completed. This runs while passOn() or the check loops over the list, so nothing called from
    // here may add or remove achievements.
    SaveAchievements();
}

void AchievementManager::SaveAchievements() const
{
    Achievements.save(AchievementObserver::writeDocument(m_vAchievements));
}

void AchievementManager::createAchievementToast(std::string_view id)
{
    // With no running scene, the banner is dropped rather than kept for later.
    if (Scene* scene = director().getRunningScene())
        scene->addChild(make<AchievementToasts>(id), {.z = 2});
}

} // namespace quillo
