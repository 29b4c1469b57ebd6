#pragma once

#include "board/OptionsObject.h"
#include "board/PuzzleEntry.h"

namespace quillo {

class GameLayer;

/// The four letter tiles under the answer row. A tile that a hint has used never changes again.
class OptionObjectManager {
public:
    explicit OptionObjectManager(GameLayer& board);

    void createOptionObjects(const Letters& letters);

    /// Top, left, right, bottom; they are the board's children.
    const std::vector<OptionsObject*>& getTiles() const { return m_tiles; }
    /// Null if there is none with this letter.
    OptionsObject* firstFreeTile(const std::string& letter) const;

    void onTouchBeganOptionGrid(Vec2 point);
    /// A tap. It frees a used tile; a free one, if the touch also began on it, is marked used and returned, for the
    /// caller to place its letter.
    const OptionsObject* onTouchOptionGrid(Vec2 point);
    /// A step of a drag, which places the letter of the free tile under it.
    void onTouchMoveOptionGrid(Vec2 point);
    /// Likewise for the tile on which the touch began, until that is released.
    void dragOverPressedTile();
    void releasePressedTile();

    /// Marks the tile as used for good.
    void onHintTouched(int index);
    /// Frees one tile, whose letter the answer row has given up.
    void setSingoptionGridNotTouched(int index);
    /// Frees all that no hint has used.
    void setoptionGridsNotTouched();

    void startingAnimationsOptionObjects();
    void animateOptionAfterRightAnswerDone();

private:
    OptionsObject& tileWithIndex(int index) const;
    /// The tiles' boxes overlap, so this is the nearest of those whose box has the point.
    OptionsObject* tileAt(Vec2 point) const;
    void dragOver(OptionsObject& tile);
    void touchOnEmptyOption(OptionsObject& tile);

    GameLayer& m_board;
    std::vector<OptionsObject*> m_tiles;
    OptionsObject* m_pPressed = nullptr;
    bool m_bPressedOnDiamond = false; ///< And not on a bare corner of its box.
};

} // namespace quillo
