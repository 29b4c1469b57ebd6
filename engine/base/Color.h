#pragma once

#include <cstdint>

namespace engine {

/// A colour with straight (not premultiplied) alpha. A node's tint ignores the alpha: that is its opacity.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color() = default;
    constexpr Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha)
    {}

    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Gray{166, 166, 166};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Green{0, 255, 0};
inline constexpr Color Yellow{255, 255, 0};
} // namespace colors

} // namespace engine
