#pragma once

#include "board/LetterTile.h"

namespace quillo {

/// How far ink reaches from its baseline, upwards; `low` is below the baseline when negative.
struct InkSpan {
    float low = 0;
    float high = 0;
};

/// One slot of the answer row. It makes no decisions: its manager does.
class AnswerObject final : public LetterTile {
public:
    /// What a letter may fill; a wider or taller one is set smaller.
    static constexpr Size LetterRoom{78, 76};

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

    /// The ink of the correct letter, as the slot would set it.
    InkSpan getAnswerLetterInk() const;
    /// Stands every letter that the slot shows on a baseline this far below its middle, so that the row's letters
    /// stand on one line. A new slot centres its correct letter's ink.
    void setLetterBaseline(float drop);
    /// Sets the letters in this share of their usual size.
    void shrinkLetter(float share);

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
