#pragma once

#include "board/BoardScene.h"

namespace quillo {

/// One puzzle of the special set.
class SpecialGameScene final : public BoardScene {
public:
    SpecialGameScene();
};

} // namespace quillo
