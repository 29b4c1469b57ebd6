#pragma once

#include "core/Prelude.h"

namespace quillo {

class GameLayer;

/// The display of one versus puzzle, and the rules of the match.
class MultiplayerHud final : public Layer {
public:
    MultiplayerHud();

    /// Keeps the board and creates this puzzle's opponent.
    void setGameLayer(GameLayer* board);
    /// The board calls these three, the first two only while the puzzle is in play.
    void OnUpdateFrame(float dt);
    void OnTouchBegan(Vec2 point);
    void OnAnswerCompleted();
};

} // namespace quillo
