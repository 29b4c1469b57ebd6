#pragma once

#include "board/BoardScene.h"

namespace quillo {

/// One puzzle of the career.
class GameScene final : public BoardScene {
public:
    GameScene();
};

} // namespace quillo
