#pragma once

#include "challenge/SideModeHud.h"

namespace quillo {

/// The display of one challenge puzzle, and the rules of the run.
class RushHudLayer final : public SideModeHud {
public:
    RushHudLayer();

    /// The board's tick while the puzzle is in play.
    void OnUpdateFrame(float dt);
    /// The board's tick while play is paused, which only the revive offer needs.
    void onupdateForRevive(float dt);
    /// Rewards a solve and moves on to the next puzzle.
    void OnAnswerCompleted();
    /// Replaces the scene with the next puzzle's.
    void OnWordCompleted();
    /// Banks the run, once, and leads to the level-up or the results pop-up.
    void OnGameOver();

    /// Also takes "Revive" and "Video", which revive the run.
    void LoadOtherPopUp(std::string_view name) override;

    /// Whether the back key was pressed within the last two seconds of play.
    bool IsBack() const;
    void setBackStatus(bool pressed);
    /// True from the time-up until a revive, and once the run has ended.
    bool IsBackDisable() const;
};

} // namespace quillo
