#pragma once

#include "engine/render/Bitmap.h"

#include <bit>

namespace engine {

/// Four 32-bit values that the processor handles at once.
using Quad [[gnu::vector_size(16)]] = std::uint32_t;

/// The channels of four pixels, each widened to 16 bits so that it can be multiplied.
struct Channels {
    using Lanes [[gnu::vector_size(16)]] = std::uint16_t;

    Lanes redBlue;
    Lanes alphaGreen;

    static Channels of(Quad pixels)
    {
        const auto lanes = std::bit_cast<Lanes>(pixels);
        return {lanes & 0xFF, lanes >> 8};
    }

    /// Every channel of a pixel holds that pixel's value.
    static Channels spread(Quad values)
    {
        const auto lanes = std::bit_cast<Lanes>(values | values << 16);
        return {lanes, lanes};
    }

    Quad pixels() const { return std::bit_cast<Quad>(redBlue | alphaGreen << 8); }

    /// 255 counts as one.
    Channels operator*(const Channels& other) const
    {
        const auto product = [](Lanes a, Lanes b) {
            const Lanes rounded = a * b + 128;
            return (rounded + (rounded >> 8)) >> 8;
        };
        return {product(redBlue, other.redBlue), product(alphaGreen, other.alphaGreen)};
    }

    /// Stops at 255.
    Channels operator+(const Channels& other) const
    {
        using Signed [[gnu::vector_size(16)]] = std::int16_t;
        const auto sum = [](Lanes a, Lanes b) {
            const auto total = std::bit_cast<Signed>(a + b);
            return std::bit_cast<Lanes>(total < 255 ? total : 255);
        };
        return {sum(redBlue, other.redBlue), sum(alphaGreen, other.alphaGreen)};
    }

    /// Goes `weight` 256ths of the way to `other`.
    Channels towards(const Channels& other, const Channels& weight) const
    {
        const auto mix = [&](Lanes a, Lanes b) { return ((a << 8) + (b - a) * weight.redBlue + 128) >> 8; };
        return {mix(redBlue, other.redBlue), mix(alphaGreen, other.alphaGreen)};
    }
};

} // namespace engine
