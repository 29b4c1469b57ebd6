#pragma once

#include "board/LetterTile.h"

namespace quillo {

/// One slot of the answer row. It makes no decisions: its manager does.
class AnswerObject final : public LetterTile {
public:
    explicit AnswerObject(std::string correctLetter);

    /// The letter that the puzzle's first word has here.
    const std::string& getAnswerLetter() const { return m_correctLetter; }
    bool HasContain() const { return m_bHasLetter; }
    /// The letter that it holds; empty for none.
    const std::string& getLetterAnswered() const { return m_heldLetter; }
    /// The index of the option tile that the letter came from; 0 for none.
    int getSourceIndex() const { return m_iSourceIndex; }
    /// Where a touch hits the slot, in the board's space.
    Rect getAnswerRect() const { return getBoundingBox(); }

    void setAnswerTileLetter(const std::string& letter, int sourceIndex);
    void setAnswerTileLetterEmpty();
    /// Shows the correct letter at once.
    void setAnswerOnSkip();

    void setAnswerGridTouchedonBegan();
    void setAnsGridTouchBeganRemoved();

    void scaleUpanimationForStart(float delay);
    /// Flashes green and bursts; the slot is not seen again.
    void AnimateLetterTile();
    void AnimateLetterTileForWrong();

private:
    void hold(const std::string& letter);
    void scaleUpanimationForLetterAdd();
    void scaleDownanimationForLetterRemove();
    void scaleUpTileForRightAnswer();

    std::string m_correctLetter;
    std::string m_heldLetter;
    int m_iSourceIndex = 0;
    bool m_bHasLetter = false;
};

} // namespace quillo
