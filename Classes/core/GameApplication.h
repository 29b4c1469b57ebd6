#pragma once

#include "engine/app/Application.h"

namespace quillo {

/// Starts the game, and saves it when it is put away.
class GameApplication final : public engine::Application {
public:
    engine::SurfaceAttributes surfaceAttributes() const override;
    bool onLaunch() override;
    void onEnterBackground() override;
    /// A versus match that was left for too long is forfeited: the game restarts at the splash.
    void onEnterForeground() override;
    void onStep() override;
};

} // namespace quillo
