/*
 * Runs one puzzle on the board: it loads the entry, hands the letters to the answer slots and
 * option tiles, routes touches to them and judges the finished answer. The answer lock gates
 * touches and hints throughout. A right answer is passed on to the display, which takes over the
 * ending.
 */
#include "board/LevelManager.h"

#include "board/AnswerObjectManager.h"
#include "board/BoardDisplay.h"
#include "board/GameLayer.h"
#include "board/LevelFiles.h"
#include "board/LifeBarParentLayer.h"
#include "board/OptionObjectManager.h"
#include "core/Sounds.h"
#include "core/StoreKeys.h"

namespace quillo {

namespace {

// Counted in calls of update(), not in seconds, so the time it spans depends on how often that is
// called.
constexpr int DoubleTapFrames = 20;

void countRightAnswer()
{
    constexpr int CountWrapsAt = 200;
    // Counts 0 to 199, then starts again: 199 + 1 is stored as 0.
    store().setInt(key::LevelNo, (store().getInt(key::LevelNo) + 1) % CountWrapsAt);
}

} // namespace

// Takes references to the board's answer, option and life bar objects, so the board must have made
// them before it makes this manager. The display is fetched later, when it is needed.
LevelManager::LevelManager(GameLayer& board)
    : m_board(board), m_answers(*board.getAnswerManager()), m_options(*board.getoptionsManager()),
      m_lifeBar(*board.getLifeBarParentLayer())
{
    if (me_eGameMode == GAME_CAREER) {
        layOut(parseJson());
        startingAnimationForPlayeMode();
    } else if (me_eGameMode == GAME_RUSH || me_eGameMode == GAME_MULTIPLAYER) {
        layOut(parseJsonForRush());
        startingAnimations();
    }
}

void LevelManager::layOut(const std::optional<PuzzleEntry>& puzzle)
{
    // With no puzzle the slots stay uncreated, and hasPuzzle() then keeps the skip and its offer
    // away.
    if (!puzzle)
        return;
    m_answers.createAnswerObject(*puzzle);
    m_options.createOptionObjects(randomShuffle(puzzle->letters));
}

void LevelManager::startingAnimationForPlayeMode()
{
    m_board.runAction(act::sequence({
        act::after(0.8, method(&m_options, &OptionObjectManager::startingAnimationsOptionObjects)),
        act::after(0.05, method(&m_answers, &AnswerObjectManager::startingAnimationForAnswerObjects)),
    }));
}

void LevelManager::startingAnimations()
{
    m_board.runAction(act::sequence({
        act::after(0.01, method(&m_lifeBar, &LifeBarParentLayer::animateForstartBorder)),
        act::after(0.01, method(&m_options, &OptionObjectManager::startingAnimationsOptionObjects)),
        act::after(0.05, method(&m_lifeBar, &LifeBarParentLayer::startingAnimationForLife)),
        act::after(0.05, method(&m_answers, &AnswerObjectManager::startingAnimationForAnswerObjects)),
    }));
}

bool LevelManager::hasPuzzle() const
{
    return !m_answers.getSlots().empty();
}

bool LevelManager::canTakeHint() const
{
    return !m_bAnswerLocked && m_answers.firstEmptySlot();
}

void LevelManager::onHintPressed()
{
    if (canTakeHint())
        m_answers.setAnsweredObjectForHint();
}

void LevelManager::onTouchBegan(Vec2 point)
{
    if (m_bAnswerLocked)
        return;
    m_options.onTouchBeganOptionGrid(point);
    m_answers.onToucbeganOnAnswerGrid(point);
}

void LevelManager::onTouchMoved(Vec2 point)
{
    // The finger may have left its first tile before the touch counted as a drag.
    if (!m_bAnswerLocked)
        m_options.dragOverPressedTile();
    if (!m_bAnswerLocked)
        m_options.onTouchMoveOptionGrid(point);
    releaseTiles();
}

void LevelManager::onTouchFromGameLayer(Vec2 point)
{
    if (m_bAnswerLocked)
        return;
    if (const OptionsObject* taken = m_options.onTouchOptionGrid(point)) {
        // Counted before the letter is placed, so the tile that completes the answer is included
        // when earnRewards() compares the count. Touching an answer slot adds nothing.
        ++m_iAttemptsCount;
        m_answers.setAnsweredObject(taken->getOptionLetter(), taken->getIndex());
    } else if (!m_answers.onTouchAnswerGrid(point)) {
        onMiss(point);
    }
}

void LevelManager::releaseTiles()
{
    m_options.releasePressedTile();
    m_answers.releasePressedSlot();
}

// A first miss opens a window of 20 updates, and a second one inside it empties the answer. The
// window is opened again each time, so a third quick miss clears too. Touches on the glow neither
// clear nor open it.
void LevelManager::onMiss(Vec2 point)
{
    if (m_lifeBar.isOverGlow(point))
        return;
    if (m_iClearFramesLeft > 0)
        m_answers.MakeAllTilesEmpty();
    m_iClearFramesLeft = DoubleTapFrames;
}

void LevelManager::update()
{
    if (m_iClearFramesLeft > 0)
        --m_iClearFramesLeft;
}

void LevelManager::setAnswerCompleted()
{
    // Locked before the check, whatever its outcome, so touches cannot alter the answer while it
    // is judged and animated. The wrong branch returns with the lock still on.
    m_bAnswerLocked = true;
    if (!m_answers.checkWeatherAnsweredRight()) {
        playEffect(sound::WrongAnswer);
        m_lifeBar.animateForWrongAnswer();
        m_answers.AnimateAnswerForWrong();
        return;
    }

    m_answers.AnimateAnswerForRight();
    m_options.animateOptionAfterRightAnswerDone();
    m_lifeBar.animateForRightAnswer();
    answerCompletedcallback();
    playEffect(sound::RightAnswer);
    countRightAnswer();
}

void LevelManager::answerCompletedcallback()
{
    // A board without a display is allowed; the answer is then still animated and counted.
    if (BoardDisplay* hud = m_board.getHudLayer())
        hud->OnAnswerCompleted();
}

} // namespace quillo
