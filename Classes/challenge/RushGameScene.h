#pragma once

#include "board/BoardScene.h"

namespace quillo {

/// One puzzle of a challenge run. The run itself lives in the session.
class RushGameScene final : public BoardScene {
public:
    RushGameScene();
};

} // namespace quillo
