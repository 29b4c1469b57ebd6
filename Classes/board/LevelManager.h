#pragma once

#include "core/Prelude.h"

namespace quillo {

class AnswerObjectManager;
class GameLayer;
class LifeBarParentLayer;
class OptionObjectManager;
struct PuzzleEntry;

/// The rules of one puzzle: loads it, turns touches into moves, and judges the full row. Points are the board's.
class LevelManager {
public:
    /// Loads the puzzle of me_eGameMode into the board's tiles and has them appear. If none can be loaded, and in the
    /// special mode, the board stays empty.
    explicit LevelManager(GameLayer& board);

    bool hasPuzzle() const;
    /// Set while a full row is judged, and for good once the puzzle is solved or skipped. No input gets past it.
    bool isAnswerLocked() const { return m_bAnswerLocked; }
    void setAnswerLocked(bool locked) { m_bAnswerLocked = locked; }
    /// The taps that placed a letter. Drags and hints do not count.
    int getAttemptsCount() const { return m_iAttemptsCount; }

    /// Whether a hint would place a letter now. Ask before charging for one.
    bool canTakeHint() const;
    void onHintPressed();

    void onTouchBegan(Vec2 point);
    /// A step of a drag.
    void onTouchMoved(Vec2 point);
    /// The end of a touch that was no drag.
    void onTouchFromGameLayer(Vec2 point);
    /// Lets go of whatever the touch had pressed.
    void releaseTiles();
    /// A step of play.
    void update();

    /// Judges the row, which has just been filled.
    void setAnswerCompleted();

private:
    void layOut(const std::optional<PuzzleEntry>& puzzle);
    void startingAnimationForPlayeMode();
    void startingAnimations();
    void onMiss(Vec2 point);
    void answerCompletedcallback();

    GameLayer& m_board;
    AnswerObjectManager& m_answers;
    OptionObjectManager& m_options;
    LifeBarParentLayer& m_lifeBar;
    int m_iClearFramesLeft = 0; ///< While these last, a second miss clears the row.
    int m_iAttemptsCount = 0;
    bool m_bAnswerLocked = false;
};

} // namespace quillo
