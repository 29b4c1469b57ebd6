#pragma once

#include "engine/base/Color.h"
#include "engine/text/Font.h"

/// The look that the toast and the sheet share. They are laid out in square units, whatever the frame's shape.
namespace engine::overlay_style {

inline constexpr float ScreenWidth = 768;

inline constexpr Color Plum{43, 33, 65};
inline constexpr Color Rose{154, 68, 106};
inline constexpr Color Amber{241, 159, 37};
inline constexpr Color Cream{255, 244, 232};
inline constexpr Color Shadow{0, 0, 0, 70};

inline Font font(float size)
{
    return Font::system("Liberation Sans", size);
}

} // namespace engine::overlay_style
