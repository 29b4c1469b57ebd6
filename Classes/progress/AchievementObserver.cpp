/*
 * Converts the achievements document to observers and back, and decides when an achievement
 * completes or starts over. One list of members in AchievementJson drives both directions, with
 * the read() and write() overloads handling each field type. Reading is all or nothing: a single
 * bad field rejects the document. Judging happens in IsCompleted(), which reports a completion to
 * the manager.
 */
#include "progress/AchievementObserver.h"

#include "core/Json.h"
#include "progress/AchievementManager.h"

#include <rapidjson/writer.h>

#include <algorithm>

namespace quillo {

namespace {

using Conditions = std::vector<AchievementObserverCondition>;
using json::Value;
using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

constexpr const char* Root = "Achievements";

// Each read() fills the field and returns whether the value was present and of the right type. A
// false result ends the reading.
bool read(const Value* value, std::string& text)
{
    text = json::text(value).value_or("");
    return json::text(value).has_value();
}

bool read(const Value* value, bool& flag)
{
    flag = value && value->IsTrue();
    // The result is not the flag: a stored false sets the flag to false and still returns true.
    return value && value->IsBool();
}

bool read(const Value* value, Conditions& conditions)
{
    if (!value || !value->IsArray())
        return false;
    for (const Value& element : value->GetArray()) {
        const auto condition = AchievementObserverCondition::parse(json::text(&element).value_or(""));
        if (!condition)
            return false;
        // Conditions are appended, so the target must start out empty, as it does in a new
        // observer. An empty array is accepted.
        conditions.push_back(*condition);
    }
    return true;
}

bool write(Writer& writer, const std::string& text)
{
    return writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

bool write(Writer& writer, bool flag)
{
    return writer.Bool(flag);
}

bool write(Writer& writer, const Conditions& conditions)
{
    writer.StartArray();
    for (const AchievementObserverCondition& condition : conditions)
        write(writer, condition.GetAsString());
    return writer.EndArray();
}

} // namespace

/// Lists the members of an achievement once, for reading and for writing alike.
struct AchievementJson {
    // The chain stops at the first visit that returns false, and its order is the order in the
    // written document. A member added here becomes required, so documents saved without it would
    // be rejected. A new field type also needs its own read() and write().
    static bool allMembers(auto& achievement, auto visit)
    {
        return visit("AchievementId", achievement.m_strAchievementId) &&
               visit("AchievementName", achievement.m_strAchievementName) &&
               visit("Description", achievement.m_strAchievementDescription) &&
               visit("AcceptanceConditions", achievement.m_vAcceptanceConditions) &&
               visit("DisapproveConditions", achievement.m_vDisapproveConditions) &&
               visit("Completed", achievement.m_bAchievementCompleted);
    }
};

std::optional<std::vector<AchievementObserver>> AchievementObserver::parseDocument(std::string_view text)
{
    json::Document root;
    json::parse(text, root);
    const Value* entries = json::member(&root, Root);
    // An empty array is refused as well, so a returned list holds at least one achievement.
    if (!entries || !entries->IsArray() || entries->Empty())
        return std::nullopt;

    std::vector<AchievementObserver> list;
    for (const Value& entry : entries->GetArray()) {
        const auto readMember = [&entry](const char* name, auto& field) {
            return read(json::member(&entry, name), field);
        };
        // The new element is filled in place. If one of its members fails, the entries already
        // read are discarded too.
        if (!AchievementJson::allMembers(list.emplace_back(), readMember))
            return std::nullopt;
    }
    return list;
}

std::string AchievementObserver::writeDocument(const std::vector<AchievementObserver>& list)
{
    rapidjson::StringBuffer text;
    Writer writer(text);
    writer.StartObject();
    writer.Key(Root);
    writer.StartArray();
    for (const AchievementObserver& achievement : list) {
        writer.StartObject();
        AchievementJson::allMembers(achievement, [&writer](const char* name, const auto& field) {
            return writer.Key(name) && write(writer, field);
        });
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return text.GetString();
}

bool AchievementObserver::IsCompleted()
{
    constexpr auto IsMet = &AchievementObserverCondition::ConditionSatisfied;

    // Completion is final: later events and disapprove conditions no longer matter.
    if (m_bAchievementCompleted)
        return true;
    // Disapproval is tested first, so it wins when both sides are met at the same time: Session at
    // 10 of 10 with Hint at 1 of 1 resets instead of completing. Without disapprove conditions
    // this test is false; without acceptance conditions the next one is true, and the achievement
    // completes at once.
    if (std::ranges::any_of(m_vDisapproveConditions, IsMet)) {
        resetAll();
    } else if (std::ranges::all_of(m_vAcceptanceConditions, IsMet)) {
        // Set before the manager is called, because the manager saves the document during that
        // call and must write this achievement as completed.
        m_bAchievementCompleted = true;
        AchievementManager::getInstance()->CheckAndUnlockAchievement(m_strAchievementName);
    }
    return m_bAchievementCompleted;
}

bool AchievementObserver::resetIfUndoneBy(std::string_view event)
{
    const auto countsEvent = [event](const AchievementObserverCondition& c) { return c.getConditionName() == event; };
    // It is enough that a disapprove condition names the event; its target need not be reached, as
    // it must be in IsCompleted().
    if (m_bAchievementCompleted || std::ranges::none_of(m_vDisapproveConditions, countsEvent))
        return false;
    bool counted = false;
    // The counts are inspected before the reset, as afterwards they would all be zero. The result
    // spares the manager a save when nothing changed.
    forEachCondition([&counted](AchievementObserverCondition& condition) { counted |= condition.hasCounted(); });
    resetAll();
    return counted;
}

void AchievementObserver::resetAll()
{
    forEachCondition([](AchievementObserverCondition& condition) { condition.Reset(); });
}

} // namespace quillo
