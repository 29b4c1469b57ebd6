#pragma once

#include "board/BoardScene.h"

namespace quillo {

/// One puzzle of a versus match: the board under the versus display. Every puzzle is a scene of its own.
class MultiplayerGamescene final : public BoardScene {
public:
    MultiplayerGamescene();
};

} // namespace quillo
