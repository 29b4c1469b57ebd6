#pragma once

#include "engine/scene/Layer.h"

#include <string_view>

namespace quillo {

/// Shows the title while the game's data is loaded, and then hands over to the main menu.
class SplashLayer final : public engine::Layer {
public:
    SplashLayer();

    /// Loads the translations and both documents, copies the stored settings into the globals and preloads the sounds.
    static void LoadGameAssets();

private:
    /// The subtitle in the stored language. It is built in, as the translations are not loaded yet.
    static std::string_view getTitleName();
    /// Whether this is the first launch of the calendar day; if so, it is noted.
    static bool IsDayChange();
    static void LoadMenuScene();
};

} // namespace quillo
