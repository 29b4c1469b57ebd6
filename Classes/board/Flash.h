#pragma once

#include "core/Prelude.h"

namespace quillo {

inline constexpr float FlashSeconds = 0.25;

/// Turns to the colour and back to white.
inline Action flash(Color color)
{
    return act::sequence({act::tintTo(FlashSeconds / 2, color), act::tintTo(FlashSeconds / 2, colors::White)});
}

/// How the board tells a right answer from a wrong one.
inline Action flashTwice(Color color)
{
    return act::repeat(flash(color), 2);
}

} // namespace quillo
