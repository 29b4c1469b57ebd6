#pragma once

#include "board/LetterTile.h"

namespace quillo {

/// One of the four diamonds that offer the letters. It makes no decisions: its manager does.
class OptionsObject final : public LetterTile {
public:
    /// `index` runs from 1 to 4.
    OptionsObject(const std::string& letter, int index);

    const std::string& getOptionLetter() const { return m_pLabel->getString(); }
    int getIndex() const { return m_iIndex; }
    /// Whether its letter is in the answer row.
    bool IsTouched() const { return m_bUsed; }

    /// The box around the diamond, in the board's space; a tap in it may hit the tile.
    Rect getOptionrect() const { return getBoundingBox(); }
    /// How far out a point of the board lies: 0 in the middle of the diamond, 1 on its edge.
    float reachOf(Vec2 point) const;

    /// The letter leaves for the answer row; the empty tile stays.
    void setOptionGridTouched();
    /// The letter comes back.
    void setOptionGridTouchRemoved();

    void setOptionGridTouchedonBegan();
    void setOptionGridTouchBeganRemoved();

    void scaleUpanimationForStart(float delay);
    void scaleUpTileForRightAnswer();

private:
    void scaleDownanimationForLetterRemove();
    void scaleUpanimationForLetterAdd();

    int m_iIndex = 0;
    bool m_bUsed = false;
};

} // namespace quillo
