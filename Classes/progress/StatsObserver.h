#pragma once

#include "progress/LanguageStats.h"

#include <vector>

namespace quillo {

struct StatsDocument;

/// The running statistics: a career and a challenge record for each language, and the ties between the document's
/// counters and the store. Operations for a language that is none of the eleven do nothing.
class StatsObserver {
public:
    /// Takes the records from the document. Its counters and flags are taken only by a store that has never had them,
    /// since the store is written far more often. Then runs the timed checks of the share and the bonus.
    explicit StatsObserver(const StatsDocument& document);

    const std::vector<LanguageStats>& getLanguageStatsArray() const { return m_career; }
    const std::vector<RushLanguageStats>& getRushLanguageStatsArray() const { return m_rush; }
    /// An unknown language has an empty record.
    LanguageStats getLanguageStats(std::string_view language) const;
    RushLanguageStats getRushLanguageStats(std::string_view language) const;

    void UpdateLanguageStats(std::string_view language, int puzzleCount, int hints, float seconds);
    void UpdateRushLanguageStats(std::string_view language, int sessions, int best, int words, int hints,
                                 float seconds);
    /// These two overwrite the record of the same language.
    void UpdateLanguageStatsFromSync(const LanguageStats& record);
    void UpdateRushLanguageStatsFromSync(const RushLanguageStats& record);
    /// Overwrites every counter and flag that the document has. The caller flushes.
    static void restoreCounters(const StatsDocument& document);

    /// Sets and stores the language's career counter. The caller flushes.
    static void UpdateLanguagePuzzleCount(std::string_view language, int value);

    /// The records, with the counters and flags as they stand in the store; the globals are brought in line too.
    StatsDocument GetJsonData() const;

    /// For a player with no spin left. One comes back after two hours, with a payment's flush. If the last was spent
    /// but no wait has begun, because the game ended before the roll's result had shown, the wait begins now.
    static void CheckMiniRollAvailability();
    /// Stores the moment from which a spin comes back, flushes, and tells the host.
    static void beginMiniRollWait();
    /// The share offer opens again after a day.
    static void CheckTwitterShareAvailability();
    /// The bonus is due after a day; after two, its ladder starts again.
    static void CheckDailyBonusAvailability();

private:
    void addLanguageStats(const StatsDocument& document, std::string_view language);
    void addRushLanguageStats(const StatsDocument& document, std::string_view language);

    std::vector<LanguageStats> m_career;
    std::vector<RushLanguageStats> m_rush;
};

} // namespace quillo
