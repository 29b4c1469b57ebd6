#pragma once

#include "core/Prelude.h"

namespace quillo {

/// The side of the plain square that panels and flat buttons are stretched from.
inline constexpr float SquareSide = 64;

/// The plain square, tinted and stretched.
Ref<Sprite> makePanel(Color tint, Scale scale = 1);

/// A translucent black band, as lies behind the rows of a pop-up.
Ref<Sprite> makeBand(Scale scale);

/// The ground of the menu and the board: a gradient under a tiled pattern.
Ref<Node> makeBackground(Color top, Color bottom, std::string_view patternImage);

/// The bar along the top of the screen, in its place.
Ref<Sprite> makeTopBar();

} // namespace quillo
