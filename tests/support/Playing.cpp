/*
 * Solves or fails the puzzle on screen the way a player would. The letters still needed are read
 * from the empty slots of the answer row, each is matched to a free tile, and the tiles' places
 * are then tapped or dragged over. The three functions that play a whole word wait for a playable
 * board first. The others use the board unchecked, so one has to be up when they are called.
 */
#include "support/Playing.h"

#include "board/AnswerObjectManager.h"
#include "board/GameLayer.h"
#include "board/LevelManager.h"
#include "board/OptionObjectManager.h"
#include "core/GameManager.h"

#include <algorithm>

namespace quillo {

namespace {

// A missing board, a scene change or any state but Playing counts as not yet, so this can be asked
// at any moment while waiting.
bool isPlayable(const GameLayer* board)
{
    if (!board || director().isChangingScene() || gameState() != eGameState::Playing)
        return false;
    const LevelManager& level = *board->getLevelManager();
    // The last slot is the last tile to appear.
    return level.hasPuzzle() && !level.isAnswerLocked() &&
           board->getAnswerManager()->getSlots().back()->getScale().x >= 1;
}

const AnswerObjectManager& rowOf(const TestGame& game)
{
    return *game.find<GameLayer>()->getAnswerManager();
}

/// The letters that belong into the empty slots.
Letters missingLetters(const TestGame& game)
{
    Letters letters;
    for (const AnswerObject* slot : rowOf(game).getSlots()) {
        if (!slot->HasContain())
            letters.push_back(slot->getAnswerLetter());
    }
    return letters;
}

/// What the row would spell with these letters in its empty slots.
std::string completedWith(const TestGame& game, const Letters& letters)
{
    // Takes a letter only at an empty slot, so there must be at least as many letters as empty
    // slots. A row of C, empty, T with the letter A gives "CAT".
    std::string word;
    auto next = letters.begin();
    for (const AnswerObject* slot : rowOf(game).getSlots())
        word += slot->HasContain() ? slot->getLetterAnswered() : *next++;
    return word;
}

} // namespace

bool waitUntilPlayable(TestGame& game, double seconds)
{
    return game.waitUntil([&game] { return isPlayable(game.find<GameLayer>()); }, seconds);
}

std::vector<std::string> solutionOf(const TestGame& game)
{
    Letters letters;
    for (const AnswerObject* slot : rowOf(game).getSlots())
        letters.push_back(slot->getAnswerLetter());
    return letters;
}

std::string answerShown(const TestGame& game)
{
    return rowOf(game).getAnsweredString();
}

std::vector<Vec2> tilesSpelling(const TestGame& game, const std::vector<std::string>& letters)
{
    // A list of its own, from which each tile is struck once used. Without that, a word with two
    // equal letters would get the same tile twice.
    std::vector<OptionsObject*> tiles = game.findAll<OptionsObject>();
    std::vector<Vec2> places;
    for (const std::string& letter : letters) {
        const auto tile = std::ranges::find_if(tiles, [&letter](const OptionsObject* candidate) {
            return !candidate->IsTouched() && candidate->getOptionLetter() == letter;
        });
        // Stops at the first letter that has no free tile, so the result can be shorter than the
        // word and still matches its beginning.
        if (tile == tiles.end())
            break;
        places.push_back(screenCentreOf(**tile));
        tiles.erase(tile);
    }
    return places;
}

void tapLetters(TestGame& game, const std::vector<std::string>& letters)
{
    // The places are all worked out before the first tap, so what a tap changes on the board does
    // not affect where the later ones go.
    for (const Vec2 place : tilesSpelling(game, letters))
        game.tap(place);
}

bool solveByTaps(TestGame& game)
{
    if (!waitUntilPlayable(game))
        return false;
    tapLetters(game, missingLetters(game));
    return true;
}

bool solveByDrag(TestGame& game)
{
    if (!waitUntilPlayable(game))
        return false;
    game.drag(tilesSpelling(game, missingLetters(game)));
    return true;
}

bool giveWrongAnswer(TestGame& game)
{
    if (!waitUntilPlayable(game))
        return false;
    Letters letters = missingLetters(game);
    // Sorted because next_permutation() goes upwards from the order it is given, and reaches every
    // order only from the lowest.
    std::ranges::sort(letters);
    // Tries orders until the row would refuse one. With three empty slots and the letters A, C and
    // T, "ACT" is passed over if it is accepted, and "ATC" comes next. `found` turns false after
    // the highest order, when every one has been accepted.
    while (rowOf(game).accepts(completedWith(game, letters))) {
        if (!std::ranges::next_permutation(letters).found)
            return false;
    }
    tapLetters(game, letters);
    return true;
}

} // namespace quillo
