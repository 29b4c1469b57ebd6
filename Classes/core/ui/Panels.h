#pragma once

#include "core/Prelude.h"

namespace quillo {

/// The side of the plain square that panels and flat buttons are stretched from.
inline constexpr float SquareSide = 64;

/// The plain square, tinted and stretched.
Ref<Sprite> makePanel(Color tint, Scale scale = 1);

/// A translucent black band, as lies behind the rows of a pop-up.
Ref<Sprite> makeBand(Scale scale);

/// The frame that every pop-up shares.
namespace frame {
inline constexpr float Rim = 5;     ///< The darker edge around the panel.
inline constexpr float Corner = 20; ///< As a button's.
inline constexpr float HeaderHeight = 72;
inline constexpr float RowCorner = 12; ///< Of a row inset in the panel.
} // namespace frame

/// A pop-up's ground: a rounded panel on a darker rim that lies outside `size`. It stands on its middle.
Ref<Node> makePopUpPanel(Size size);

/// The band along the top of a pop-up's panel, which carries the title: its top corners follow the panel's. It stands
/// on its middle.
Ref<Node> makeHeaderBand(float width);

/// A plain rounded rectangle, which stands on its middle.
Ref<Node> makeRoundedPanel(Size size, Color color, float corner = frame::RowCorner);

/// A translucent black row with round corners, inset in a panel. It stands on its middle.
Ref<Node> makeRoundedBand(Size size, int opacity = 51);

/// The ground of the menu and the board: a gradient under a tiled pattern.
Ref<Node> makeBackground(Color top, Color bottom, std::string_view patternImage);

/// The bar along the top of the screen, in its place.
Ref<Sprite> makeTopBar();

} // namespace quillo
