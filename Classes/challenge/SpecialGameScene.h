#pragma once

#include "core/Prelude.h"
#include "engine/scene/Scene.h"

namespace quillo {

/// One puzzle of the special set: the board under the special display.
class SpecialGameScene final : public Scene {
public:
    SpecialGameScene();
};

} // namespace quillo
