#pragma once

#include "engine/scene/Scene.h"

namespace quillo {

class MenuLayer;

/// The main menu. Every way back to it builds a new one.
class MenuScene final : public engine::Scene {
public:
    MenuScene();

    /// Presses the versus button, for a player who accepts that mode's promotion.
    void onMulriplayerButtonPressed();

private:
    MenuLayer* m_pMenuLayer = nullptr;
};

} // namespace quillo
