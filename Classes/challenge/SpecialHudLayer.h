#pragma once

#include "challenge/SideModeHud.h"

namespace quillo {

/// The display of the special set: ten puzzles a language, with a bonus at their end.
class SpecialHudLayer final : public SideModeHud {
public:
    SpecialHudLayer();

    /// The board's tick while the puzzle is in play.
    void OnUpdateFrame(float dt);
    /// Whether a solved puzzle is waiting for the player to go on.
    bool IsContinue() const;
    /// Ends that wait: closes the shutter and counts the puzzle.
    void OnAnswerWordAnimationCompleted();

    void LoadOtherPopUp(std::string_view name) override;
};

} // namespace quillo
