/*
 * Folds new results into a language's record: the puzzle count and best score are replaced, the
 * other counts grow through addTo, and the time goes to AnswerTimes.
 */
#include "progress/LanguageStats.h"

#include "core/Counting.h"

namespace quillo {

void LanguageStats::UpdateData(int newPuzzleCount, int hints, float seconds)
{
    puzzleCount = newPuzzleCount;
    addTo(hintsUsed, hints);
    times.record(seconds);
}

void RushLanguageStats::UpdateData(int sessions, int best, int words, int hints, float seconds)
{
    bestScore = best;
    addTo(sessionCount, sessions);
    addTo(wordCount, words);
    addTo(hintsUsed, hints);
    times.record(seconds);
}

} // namespace quillo
