#pragma once

#include "engine/base/Color.h"

#include <cmath>

namespace engine {

/// Channel by channel, alpha included; 255 counts as one.
constexpr Color operator*(Color a, Color b)
{
    const auto product = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

/// Goes `share` (0 to 1) of the way from one colour to the other.
inline Color mix(Color from, Color to, float share)
{
    const auto between = [share](float x, float y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * share));
    };
    return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)};
}

} // namespace engine
