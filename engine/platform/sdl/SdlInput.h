#pragma once

#include "engine/input/Input.h"

#include <SDL.h>

#include <functional>
#include <optional>

namespace engine {

/// What the engine hears of an SDL event, if anything. SDL reports a finger as the left mouse button.
std::optional<InputEvent> translate(const SDL_Event& event, const std::function<Vec2(int x, int y)>& toDesign);

} // namespace engine
