/*
 * Turns touches on the four tiles into used and free tiles, and keeps them in step with the answer
 * row. A touch first notes the pressed tile; a tap then hands a free tile back to the caller,
 * while a drag places the letter itself through the board's answer manager. Tiles and row refer to
 * each other by the tile's index, from 1 to 4. Tiles that a hint has locked are left out wherever
 * tiles are freed by touch or all together.
 */
#include "board/OptionObjectManager.h"

#include "board/AnswerObjectManager.h"
#include "board/GameLayer.h"
#include "core/CPoint.h"
#include "core/Sounds.h"
#include "core/ui/Layout.h"

#include <array>

namespace quillo {

namespace {

/// One step up, left, right and down from the middle.
constexpr std::array<CPoint, PuzzleEntry::LetterCount> GridPoints{{{0, 1}, {-1, 0}, {1, 0}, {0, -1}}};

Vec2 placeOf(CPoint gridPoint)
{
    constexpr Vec2 Middle{384, 352};
    constexpr Size Step{154, 156};
    return fromTop(Middle.x + gridPoint.x * Step.width, Middle.y + gridPoint.y * Step.height);
}

/// A tap may land beside a diamond. A drag has to touch it, or it would pick up tiles that it only passes.
bool isOnDiamond(const OptionsObject& tile, Vec2 point)
{
    return tile.reachOf(point) <= 1;
}

} // namespace

OptionObjectManager::OptionObjectManager(GameLayer& board) : m_board(board) {}

void OptionObjectManager::createOptionObjects(const Letters& letters)
{
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // The index is one more than the place in m_tiles, and tileWithIndex takes the one off
        // again.
        m_tiles.push_back(
            m_board.addChild(make<OptionsObject>(letters[i], static_cast<int>(i) + 1), {.at = placeOf(GridPoints[i])}));
    }
}

OptionsObject& OptionObjectManager::tileWithIndex(int index) const
{
    return *m_tiles[static_cast<std::size_t>(index) - 1];
}

OptionsObject* OptionObjectManager::firstFreeTile(const std::string& letter) const
{
    for (OptionsObject* tile : m_tiles) {
        // A word may hold the same letter twice. Skipping used tiles makes the second request find
        // the other tile.
        if (!tile->IsTouched() && tile->getOptionLetter() == letter)
            return tile;
    }
    return nullptr;
}

OptionsObject* OptionObjectManager::tileAt(Vec2 point) const
{
    OptionsObject* nearest = nullptr;
    for (OptionsObject* tile : m_tiles) {
        // The comparison is strict, so at equal reach the earlier tile stays chosen.
        if (tile->getOptionrect().contains(point) && (!nearest || tile->reachOf(point) < nearest->reachOf(point)))
            nearest = tile;
    }
    return nearest;
}

void OptionObjectManager::onTouchBeganOptionGrid(Vec2 point)
{
    OptionsObject* tile = tileAt(point);
    if (!tile || tile->isHintLocked())
        return;
    playEffect(sound::Tile);
    m_pPressed = tile;
    // Kept for dragOverPressedTile, which has no point of its own to test.
    m_bPressedOnDiamond = isOnDiamond(*tile, point);
    tile->setOptionGridTouchedonBegan();
}

const OptionsObject* OptionObjectManager::onTouchOptionGrid(Vec2 point)
{
    OptionsObject* tile = tileAt(point);
    if (!tile || tile->isHintLocked())
        return nullptr;
    // A used tile is freed wherever the touch began, so this comes before the test for the pressed
    // tile.
    if (tile->IsTouched()) {
        touchOnEmptyOption(*tile);
        return nullptr;
    }
    // A free tile counts only if the touch began on it. A finger that slid in from elsewhere
    // places nothing.
    if (tile != m_pPressed)
        return nullptr;
    tile->setOptionGridTouched();
    return tile;
}

void OptionObjectManager::onTouchMoveOptionGrid(Vec2 point)
{
    OptionsObject* tile = tileAt(point);
    if (tile && isOnDiamond(*tile, point))
        dragOver(*tile);
}

void OptionObjectManager::dragOverPressedTile()
{
    if (m_pPressed && m_bPressedOnDiamond)
        dragOver(*m_pPressed);
}

void OptionObjectManager::dragOver(OptionsObject& tile)
{
    // A drag reports the same tile step after step, and this lets its letter be placed only once.
    // It also covers tiles locked by a hint, since onHintTouched marks them as used.
    if (tile.IsTouched())
        return;
    playEffect(sound::Tile);
    tile.setOptionGridTouched();
    m_board.getAnswerManager()->setAnsweredObject(tile.getOptionLetter(), tile.getIndex());
}

void OptionObjectManager::releasePressedTile()
{
    // The pointer is cleared along with the release, so a second call does nothing and
    // dragOverPressedTile has no tile left.
    if (m_pPressed)
        std::exchange(m_pPressed, nullptr)->setOptionGridTouchBeganRemoved();
}

void OptionObjectManager::touchOnEmptyOption(OptionsObject& tile)
{
    tile.setOptionGridTouchRemoved();
    // Here the tile was freed first and the row has to be told. In setSingoptionGridNotTouched the
    // row has already given the letter up, so nothing is reported back.
    m_board.getAnswerManager()->setSingAnsGridNotTouched(tile.getIndex());
}

void OptionObjectManager::onHintTouched(int index)
{
    OptionsObject& tile = tileWithIndex(index);
    tile.setOptionGridTouched();
    tile.lockForHint();
}

void OptionObjectManager::setSingoptionGridNotTouched(int index)
{
    tileWithIndex(index).setOptionGridTouchRemoved();
}

void OptionObjectManager::setoptionGridsNotTouched()
{
    for (OptionsObject* tile : m_tiles) {
        if (!tile->isHintLocked())
            tile->setOptionGridTouchRemoved();
    }
}

void OptionObjectManager::startingAnimationsOptionObjects()
{
    // The tiles start one after another: at 0.1, 0.15, 0.2 and 0.25 s.
    float delay = 0.1;
    for (OptionsObject* tile : m_tiles) {
        tile->scaleUpanimationForStart(delay);
        delay += 0.05F;
    }
}

void OptionObjectManager::animateOptionAfterRightAnswerDone()
{
    for (OptionsObject* tile : m_tiles)
        tile->scaleUpTileForRightAnswer();
}

} // namespace quillo
