#pragma once

// The puzzles of the current language. They come 500 to a file, each as {"Words": ["B,O,O,K", ...]}.
//
// The loaders step over an entry that is absent or whose first word has not four letters. They give nothing when a file
// is missing or damaged, which is logged, or when as many entries as the language has were all unusable.

#include "board/PuzzleEntry.h"

#include <optional>

namespace quillo {

struct Language;

/// The number of the career puzzle to play next; 0 if the counter is out of range.
int getLanguagePuzzleCounts();

/// The next career puzzle. An entry that is stepped over moves the counter on.
std::optional<PuzzleEntry> parseJson();
/// The question source hands out numbers a little past the language's last puzzle; those start again at the first.
int puzzleForQuestion(const Language& language, int question);
/// The next puzzle of the question source, for the challenge and for a versus match.
std::optional<PuzzleEntry> parseJsonForRush();

} // namespace quillo
