/*
 * Keeps three copies of the player's progress in step: the statistics document, the store and the
 * game's globals. Construction takes the language records from the document, fills a store that
 * has no counters yet, mends the coin balance and only then copies the store into the globals, so
 * that they receive the mended values. Later updates change the records in memory, while counters
 * go to the store. GetJsonData() runs the other way and builds a document from the records and the
 * store. The timed checks turn elapsed time into stored flags and spins.
 */
#include "progress/StatsObserver.h"

#include "core/CoolDown.h"
#include "core/Languages.h"
#include "core/Wallet.h"
#include "core/host/InterfaceManager.h"
#include "engine/base/Log.h"
#include "engine/storage/Store.h"
#include "progress/StatsDocument.h"

#include <algorithm>
#include <string>

namespace quillo {

using engine::store;

namespace {

constexpr const char* TutorialComplete = "TUTORIAL_COMPLTE";
/// A bonus that is not found due within this time starts again from the first day.
constexpr CoolDown BonusStreak{key::BonusStartTime, 48};

// Null if no record has this language. The pointer leads into the vector, so it must not be kept
// across a push_back.
auto* recordOf(auto& records, std::string_view language)
{
    const auto found = std::ranges::find_if(records, [language](const auto& r) { return r.language == language; });
    return found == records.end() ? nullptr : &*found;
}

template <class Record>
Record recordOrNew(const std::vector<Record>& records, std::string_view language)
{
    const Record* record = recordOf(records, language);
    return record ? *record : Record{.language = language};
}

enum class Missing { TakeDefault, KeepStored };

// Entry i of the document belongs to entry i of StatsCounters or StatsFlags, so both must keep one
// order. With KeepStored an absent entry is skipped, and whenMissing is never used.
void storeCounters(const StatsDocument& document, Missing missing)
{
    for (std::size_t i = 0; i < StatsCounters.size(); ++i) {
        if (document.counters[i] || missing == Missing::TakeDefault)
            store().setInt(StatsCounters[i].storeKey, document.counters[i].value_or(StatsCounters[i].whenMissing));
    }
    for (std::size_t i = 0; i < StatsFlags.size(); ++i) {
        if (document.flags[i] || missing == Missing::TakeDefault)
            store().setBool(StatsFlags[i].storeKey, document.flags[i].value_or(StatsFlags[i].whenMissing));
    }
}

/// A balance below zero, or one that is no number, cannot be right: the store is damaged there, and the balance is
/// restored as a lost store is, from the document or else as a new player's.
void repairBalance(const StatsDocument& document)
{
    const bool isNumber = store().holdsNumber(key::Coins);
    if (isNumber && store().getInt(key::Coins) >= 0)
        return;
    // The row is found by the address of its global, and its index then picks the matching entry
    // of the document. StatsCounters must hold that row, or the index would lie past the end. With
    // -5 in the store and 120 in the document, 120 is stored.
    const auto balance = std::ranges::find(StatsCounters, &me_iCoinCount, &Mirrored<int>::global);
    const int sound = document.counters[balance - StatsCounters.begin()].value_or(balance->whenMissing);
    const std::string seen =
        isNumber ? std::to_string(store().getInt(key::Coins)) : '"' + store().getString(key::Coins) + '"';
    engine::logError("the stored coin balance %s is damaged; it is read as %d", seen.c_str(), sound);
    store().setInt(key::Coins, sound);
}

bool isTutorialComplete()
{
    return !me_bTutorialClue && !me_bTutorialAnswer && !me_bTutorialHint;
}

void loadGlobalsFromStore()
{
    for (const Mirrored<int>& counter : StatsCounters)
        *counter.global = store().getInt(counter.storeKey);
    for (const Mirrored<bool>& flag : StatsFlags)
        *flag.global = store().getBool(flag.storeKey);
    // This can only set the mark; clearing it is left to restoreCounters().
    if (isTutorialComplete())
        store().setBool(TutorialComplete, true);
}

} // namespace

StatsObserver::StatsObserver(const StatsDocument& document)
{
    for (const Language& language : Languages) {
        addLanguageStats(document, language.key);
        addRushLanguageStats(document, language.key);
    }

    // Once the mark is set, the store's counters win over the document's, even where the two
    // differ.
    if (!store().getBool(key::StatsApplied)) {
        storeCounters(document, Missing::TakeDefault);
        store().setBool(key::StatsApplied, true);
    }
    repairBalance(document);
    loadGlobalsFromStore();

    // The prize roll's check comes once the manager exists (StatsManager::getInstance()), as a spin that it gives back
    // is paid with a flush that writes the document.
    if (!me_bTwitterShare)
        CheckTwitterShareAvailability();
    me_bDailyBonusAvailable = store().getBool(key::DailyBonusAvailable);
    if (!me_bDailyBonusAvailable)
        CheckDailyBonusAvailability();
    // Needed when both offers stand open already: neither check has then flushed the counters, the
    // mark or a mended balance.
    store().flush();
}

LanguageStats StatsObserver::getLanguageStats(std::string_view language) const
{
    return recordOrNew(m_career, language);
}

RushLanguageStats StatsObserver::getRushLanguageStats(std::string_view language) const
{
    return recordOrNew(m_rush, language);
}

void StatsObserver::UpdateLanguageStats(std::string_view language, int puzzleCount, int hints, float seconds)
{
    if (LanguageStats* record = recordOf(m_career, language))
        record->UpdateData(puzzleCount, hints, seconds);
}

void StatsObserver::UpdateRushLanguageStats(std::string_view language, int sessions, int best, int words, int hints,
                                            float seconds)
{
    if (RushLanguageStats* record = recordOf(m_rush, language))
        record->UpdateData(sessions, best, words, hints, seconds);
}

void StatsObserver::UpdateLanguageStatsFromSync(const LanguageStats& record)
{
    if (LanguageStats* own = recordOf(m_career, record.language))
        *own = record;
}

void StatsObserver::UpdateRushLanguageStatsFromSync(const RushLanguageStats& record)
{
    if (RushLanguageStats* own = recordOf(m_rush, record.language))
        *own = record;
}

void StatsObserver::restoreCounters(const StatsDocument& document)
{
    storeCounters(document, Missing::KeepStored);
    loadGlobalsFromStore();
    // Written both ways, because loadGlobalsFromStore() cannot clear the mark: if a restored flag
    // reopens a step of the tutorial, the mark must become false.
    store().setBool(TutorialComplete, isTutorialComplete());
}

void StatsObserver::UpdateLanguagePuzzleCount(std::string_view language, int value)
{
    if (const Language* found = findLanguage(language)) {
        *found->level = value;
        store().setInt(found->levelKey(), value);
        noteLanguageLevel();
    }
}

StatsDocument StatsObserver::GetJsonData() const
{
    // The store overwrites the globals first, so a counter that was changed in its global alone
    // loses that change here.
    loadGlobalsFromStore();
    StatsDocument document{.career = m_career, .rush = m_rush, .counters = {}, .flags = {}};
    const auto current = [](const auto& mirrored) { return *mirrored.global; };
    std::ranges::transform(StatsCounters, document.counters.begin(), current);
    std::ranges::transform(StatsFlags, document.flags.begin(), current);
    return document;
}

void StatsObserver::CheckMiniRollAvailability()
{
    if (!MiniRollCoolDown.hasBegun()) {
        beginMiniRollWait();
    } else if (MiniRollCoolDown.isOver()) {
        // The count is set, not raised, so a longer absence still gives one spin.
        me_iMiniRollCount = 1;
        store().setInt(key::MiniRollCount, me_iMiniRollCount);
        flushPayment();
    }
}

void StatsObserver::beginMiniRollWait()
{
    MiniRollCoolDown.begin();
    store().flush();
    host().MiniRollStarted(MiniRollCoolDown.hours);
}

void StatsObserver::CheckTwitterShareAvailability()
{
    me_bTwitterShare = TwitterCoolDown.isOver();
    store().setBool(key::TwitterShareOpen, me_bTwitterShare);
    store().flush();
}

void StatsObserver::CheckDailyBonusAvailability()
{
    me_bDailyBonusAvailable = BonusCoolDown.isOver();
    store().setBool(key::DailyBonusAvailable, me_bDailyBonusAvailable);
    // Thirty hours after the start the bonus is due and the ladder stays as it is; after fifty,
    // the first day's flag is set and the others are cleared. The constructor asks only while the
    // bonus is not marked as due, so one that was found in time keeps its place.
    if (BonusStreak.isOver()) {
        for (const char* day : key::BonusDays)
            store().setBool(day, day == key::BonusDays.front());
    }
    store().flush();
}

void StatsObserver::addLanguageStats(const StatsDocument& document, std::string_view language)
{
    // Of two records for one language in the document, the first is taken.
    m_career.push_back(recordOrNew(document.career, language));
}

void StatsObserver::addRushLanguageStats(const StatsDocument& document, std::string_view language)
{
    m_rush.push_back(recordOrNew(document.rush, language));
}

} // namespace quillo
