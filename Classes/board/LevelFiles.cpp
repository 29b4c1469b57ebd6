/*
 * Finds the next usable puzzle for career, challenge and versus. All of them share one search loop
 * and differ in where the next number comes from: a stored counter for the career, the question
 * source for the others.
 */
#include "board/LevelFiles.h"

#include "board/LevelPuzzleFile.h"
#include "core/Languages.h"
#include "core/Prelude.h"
#include "progress/StatsManager.h"
#include "versus/MultiPlayer.h"

namespace quillo {

namespace {

// Asks for as many numbers as the language has puzzles, so a damaged set cannot loop forever. A
// file that will not open ends the search at once, while an unusable entry just moves it on.
std::optional<PuzzleEntry> loadFirstUsable(const std::function<int(const Language&)>& nextNumber,
                                           const Callback& onRejected = {})
{
    const Language* language = currentLanguage();
    if (!language) {
        logError("there are no puzzles in the language \"%s\"", me_Language.c_str());
        return std::nullopt;
    }

    LevelPuzzleFile file;
    for (int tried = 0; tried < language->puzzleCount; ++tried) {
        const int puzzle = nextNumber(*language);
        if (!file.openFor(*language, puzzle))
            return std::nullopt;
        if (auto entry = file.entryFor(puzzle))
            return entry;
        if (onRejected)
            onRejected();
    }
    logError("the language \"%s\" has no usable puzzle", me_Language.c_str());
    return std::nullopt;
}

} // namespace

int getLanguagePuzzleCounts()
{
    const Language* language = currentLanguage();
    if (!language || *language->level > language->puzzleCount)
        return 0;
    const int stored = store().getInt(language->levelKey());
    // Both ends are valid, 0 and puzzleCount; anything outside reads as 0.
    return stored >= 0 && stored <= language->puzzleCount ? stored : 0;
}

std::optional<PuzzleEntry> parseJson()
{
    store().flush();
    return loadFirstUsable([](const Language&) { return getLanguagePuzzleCounts(); },
                           [] {
                               // The career number is read from the store, so a rejected entry
                               // must move the counter on or the loop would try the same puzzle
                               // again.
                               StatsManager::getPlayedAndUpdateLanguagePuzzleCounts();
                               store().flush();
                           });
}

int puzzleForQuestion(const Language& language, int question)
{
    // Questions count from 1, hence the shift before and after the remainder. With 1000 puzzles,
    // question 1000 stays 1000 and 1001 becomes 1.
    return (question - 1) % language.puzzleCount + 1;
}

std::optional<PuzzleEntry> parseJsonForRush()
{
    return loadFirstUsable([](const Language& language) {
        return puzzleForQuestion(language, MultiPlayer::getInstance()->getNextQuestion());
    });
}

} // namespace quillo
