/*
 * Holds the colour constants as compile-time values that need no set-up before use.
 */
#pragma once

#include "engine/base/Color.h"

/// The colours that more than one screen uses.
namespace quillo::palette {

using engine::Color;

inline constexpr Color Plum{43, 33, 65};
inline constexpr Color Rose{154, 68, 106};
inline constexpr Color Backdrop{87, 100, 121};
inline constexpr Color TopBar{137, 47, 84};
inline constexpr Color Panel{137, 43, 94};
// makePopUpPanel() lays this under the whole panel, so it shows only where the plate reaches past
// Panel.
inline constexpr Color PanelRim{108, 32, 75};
inline constexpr Color Header{119, 32, 66};
inline constexpr Color Dim{47, 52, 56};
inline constexpr Color Amber{241, 159, 37};
inline constexpr Color AmberRim{166, 98, 24};
inline constexpr Color ButtonShade{64, 34, 52};
inline constexpr Color DarkGreen{3, 73, 7};
inline constexpr Color Experience{0, 124, 255};
// The default shadow of LabelStyle: an alpha of 171 out of 255 lets about a third of the ground
// through.
inline constexpr Color TextShadow{0, 0, 0, 171};

} // namespace quillo::palette
