#pragma once

#include "core/Prelude.h"
#include "engine/scene/Scene.h"

namespace quillo {

/// One puzzle of a challenge run: the board under the challenge display. The run itself lives in the session.
class RushGameScene final : public Scene {
public:
    RushGameScene();
};

} // namespace quillo
