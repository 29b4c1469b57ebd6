/*
 * Loads the statistics, passes updates to the observer and writes its data back as JSON. m_text
 * holds the last text that could be made, and saving compares it with the file to avoid needless
 * writes. Cloud data takes another way in: it is parsed leniently and handed over record by
 * record, then the counters.
 */
#include "progress/StatsManager.h"

#include "core/EventNames.h"
#include "core/Globals.h"
#include "core/Languages.h"
#include "core/Singleton.h"
#include "core/Wallet.h"
#include "engine/input/Events.h"
#include "engine/storage/Store.h"
#include "progress/SavedDocument.h"
#include "progress/StatsDocument.h"

namespace quillo {

namespace {
constexpr SavedDocument Statistics{"StatsData.json", "StatsData/StatsData.json"};
} // namespace

StatsManager* StatsManager::m_PtrStatsManager = nullptr;

StatsManager* StatsManager::getInstance()
{
    // Only the call that creates the manager gets past this, so the mini-roll check is not
    // repeated on later calls.
    if (m_PtrStatsManager)
        return m_PtrStatsManager;
    StatsManager* created = instanceIn(m_PtrStatsManager);
    if (me_iMiniRollCount == 0)
        StatsObserver::CheckMiniRollAvailability();
    return created;
}

// The strict parser sends a partly unreadable file to the default asset; if that fails too, an
// empty document is used.
StatsManager::StatsManager() : m_observer(Statistics.load(StatsDocument::parseWhole).value_or(StatsDocument()))
{
    refreshText();
}

void StatsManager::SaveStats()
{
    engine::store().sync();
    saveDocument();
}

void StatsManager::saveDocument()
{
    if (!refreshText())
        engine::logError("%s was not saved: it holds a time that is not a number", Statistics.file);
    else if (engine::files().readDocument(Statistics.file) != m_text)
        Statistics.save(m_text);
}

bool StatsManager::restoreFromCloud(std::string_view cloudText)
{
    // Unlike the file, a cloud text with some bad members still restores the rest. If nothing can
    // be parsed, no record has been touched yet.
    const auto document = StatsDocument::parse(cloudText);
    if (!document)
        return false;
    for (const LanguageStats& record : document->career)
        UpdateStatsFromSync(record);
    for (const RushLanguageStats& record : document->rush)
        UpdateRushStatsFromSync(record);
    StatsObserver::restoreCounters(*document);
    flushPayment();
    // Sent last, so that listeners run after the records and counters have been handed over.
    engine::dispatchEvent(event::UpdateCoins);
    return true;
}

void StatsManager::UpdateStats(std::string_view language, int puzzleCount, int hints, float seconds)
{
    m_observer.UpdateLanguageStats(language, puzzleCount, hints, seconds);
}

void StatsManager::UpdateRushStats(std::string_view language, int sessions, int best, int words, int hints,
                                   float seconds)
{
    m_observer.UpdateRushLanguageStats(language, sessions, best, words, hints, seconds);
}

int StatsManager::getPlayedAndUpdateLanguagePuzzleCounts()
{
    const Language* language = currentLanguage();
    if (!language)
        return 0;
    const int played = *language->level;
    // A stored level of 41 is returned as 41 and moves on to 42; one that is negative or has
    // reached the puzzle count gives 1 for both.
    const bool wraps = played < 0 || played >= language->puzzleCount;
    StatsObserver::UpdateLanguagePuzzleCount(language->key, wraps ? 1 : played + 1);
    return wraps ? 1 : played;
}

float StatsManager::getLevelThreshold(int level)
{
    const double reached = std::max(level, 1);
    // Levels 1, 2, 3 and 4 end at 10, 30, 70 and 130 points; lower levels count as 1. Working in
    // double keeps a large level from overflowing an int.
    return static_cast<float>(10 + 10 * reached * (reached - 1));
}

float StatsManager::getLevelProgressPercentage()
{
    const auto points = static_cast<float>(me_iXPCount);
    const float next = getLevelThreshold(me_iLevelNumber);
    const float previous = me_iLevelNumber >= 2 ? getLevelThreshold(me_iLevelNumber - 1) : 0;
    // Level 2 runs from 10 to 30 points, so 20 points give 50. Points on or outside the bounds
    // give 0, even when the next level is reached.
    if (points <= previous || points >= next)
        return 0;
    return (points - previous) * 100 / (next - previous);
}

bool StatsManager::refreshText()
{
    const auto text = m_observer.GetJsonData().toText();
    // On failure m_text keeps the last good text.
    if (text)
        m_text = *text;
    return text.has_value();
}

} // namespace quillo
