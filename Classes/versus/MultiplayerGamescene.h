#pragma once

#include "core/Prelude.h"
#include "engine/scene/Scene.h"

namespace quillo {

/// One puzzle of a versus match: the board under the versus display. Every puzzle is a scene of its own.
class MultiplayerGamescene final : public Scene {
public:
    MultiplayerGamescene();
};

} // namespace quillo
