#pragma once

#include "engine/scene/Scene.h"

namespace quillo {

/// The first scene: see SplashLayer.
class SplashScene final : public engine::Scene {
public:
    SplashScene();
};

} // namespace quillo
