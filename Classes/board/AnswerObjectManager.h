#pragma once

#include "board/AnswerObject.h"
#include "board/PuzzleEntry.h"

namespace quillo {

class GameLayer;

/// The answer row, and the words that it may spell. A slot that a hint has filled never changes again.
class AnswerObjectManager {
public:
    /// The design height of the row's middle.
    static constexpr float RowY = 780;

    explicit AnswerObjectManager(GameLayer& board);

    void createAnswerObject(const PuzzleEntry& puzzle);

    /// Left to right; they are the board's children.
    const std::vector<AnswerObject*>& getSlots() const { return m_slots; }
    /// Null if there is none.
    AnswerObject* firstEmptySlot() const;
    std::string getAnsweredString() const;
    bool accepts(const std::string& word) const;
    bool checkWeatherAnsweredRight() const { return accepts(getAnsweredString()); }

    // These two fill the first empty slot, and have the row judged if that was the last.
    void setAnsweredObject(const std::string& letter, int optionIndex);
    /// Uses and locks one option tile: that of a slot which has the letter out of place, or else a free one.
    void setAnsweredObjectForHint();
    void showRightAnswer();

    void onToucbeganOnAnswerGrid(Vec2 point);
    /// A tap, which gives the slot's letter back. False if it hit no slot.
    bool onTouchAnswerGrid(Vec2 point);
    void releasePressedSlot();

    /// Empties the slot that has this option tile's letter.
    void setSingAnsGridNotTouched(int optionIndex);
    /// Gives every letter that is no hint back to its option tile.
    void MakeAllTilesEmpty();

    void startingAnimationForAnswerObjects();
    void AnimateAnswerForRight();
    /// Flashes red, then empties the row and lifts the answer lock.
    void AnimateAnswerForWrong();

private:
    InkSpan inkOfWord() const;
    void standLettersOnOneLine();
    AnswerObject* slotAt(Vec2 point) const;
    AnswerObject* slotMisplacing(const std::string& letter) const;
    bool isAllTilesFulled() const;
    void fill(AnswerObject& slot, const std::string& letter, int optionIndex);
    void MakeSingleTileEmpty(AnswerObject& slot);
    void makeAnswerTilesEmpty();
    void enableTouches();

    GameLayer& m_board;
    std::vector<AnswerObject*> m_slots;
    std::vector<std::string> m_answers;
    AnswerObject* m_pPressed = nullptr;
};

} // namespace quillo
