#pragma once

// Playing the board that is on screen, in any mode, through its tiles.

#include "support/TestGame.h"

#include <string>
#include <vector>

namespace quillo {

/// Waits until a board takes touches and all of its tiles have appeared. False if that does not happen.
bool waitUntilPlayable(TestGame& game, double seconds = 10);

/// The letters of the puzzle's first word, in order.
std::vector<std::string> solutionOf(const TestGame& game);
/// What the answer row spells so far.
std::string answerShown(const TestGame& game);

/// Where on screen the free tiles with these letters are, one tile for each letter.
std::vector<Vec2> tilesSpelling(const TestGame& game, const std::vector<std::string>& letters);
void tapLetters(TestGame& game, const std::vector<std::string>& letters);

// Each of these waits until the board is playable, and returns right after its last letter. Letters that are in the row
// already, as from a hint, have to be the right ones. False if the board never became playable.

bool solveByTaps(TestGame& game);
bool solveByDrag(TestGame& game);
/// Fills the row with an order that is no word. Also false if every order is one.
bool giveWrongAnswer(TestGame& game);

} // namespace quillo
