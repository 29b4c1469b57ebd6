#pragma once

#include "progress/StatsObserver.h"

#include <string>

namespace quillo {

/// Owns the statistics document, which it reads once, when it is first asked for.
class StatsManager {
public:
    static StatsManager* getInstance();

    StatsManager();

    /// Never null: a missing or damaged document gives way to the default.
    StatsObserver* getStatsObserver() { return &m_observer; }

    /// Makes the store durable and writes the document.
    void SaveStats();
    /// Brings the document in line with the store, which the caller has flushed. A file that holds the text already is
    /// not written again, so a save that follows a payment's costs no second wait for the disk.
    void saveDocument();
    void OnApplicationQuit() { SaveStats(); }
    /// The document's text as of the last save, even one that failed. This is what the cloud gets.
    const std::string& getStatsData() const { return m_text; }
    /// The whole cloud restore: takes over all that the text holds for all eleven languages, makes a payment's flush,
    /// and dispatches "UpdateCoins". A text that is no statistics document changes nothing and gives false.
    bool restoreFromCloud(std::string_view cloudText);

    /// These change the record in memory; the file follows at the next save.
    void UpdateStats(std::string_view language, int puzzleCount, int hints, float seconds);
    void UpdateRushStats(std::string_view language, int sessions, int best, int words, int hints, float seconds);
    void UpdateStatsFromSync(const LanguageStats& record) { m_observer.UpdateLanguageStatsFromSync(record); }
    void UpdateRushStatsFromSync(const RushLanguageStats& record)
    {
        m_observer.UpdateRushLanguageStatsFromSync(record);
    }

    /// Advances and stores the current language's career counter, for the caller to flush with whatever goes with it.
    /// Gives the puzzle just played, or 1 after a wrap.
    static int getPlayedAndUpdateLanguagePuzzleCounts();

    /// The total experience at which a level is left: 10, 30, 70, 130 and so on.
    static float getLevelThreshold(int level);
    /// The way through the current level, from 0 to 100; 0 while a level-up is due.
    static float getLevelProgressPercentage();

    /// The value of the "Language" achievement event. Languages are not counted yet, so it is 0.
    static int getDifferentLanguagePlayedCount() { return 0; }

private:
    bool refreshText();

    static StatsManager* m_PtrStatsManager;

    StatsObserver m_observer;
    std::string m_text;
};

/// Short for the instance.
inline StatsManager& stats()
{
    return *StatsManager::getInstance();
}

} // namespace quillo
