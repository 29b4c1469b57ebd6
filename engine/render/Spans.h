#pragma once

#include "engine/base/Color.h"
#include "engine/render/Bitmap.h"

/// Arithmetic on runs of `count` pixels. A colour with alpha 0 covers nothing, and so adds its light.
namespace engine::spans {

inline constexpr Pixel White = 0xFFFFFFFF;

Pixel premultiplied(Color color);
Pixel multiplied(Pixel a, Pixel b);

/// Turns pixels with straight alpha into premultiplied ones.
void premultiply(Pixel* target, int count);

/// A layer that holds only what is painted, clipped by a stencil of which only the alpha is given: it keeps what mask()
/// would, and is laid over the target at `opacity`.
struct Layer {
    const std::uint8_t* alpha = nullptr;
    bool inverted = false;
    Pixel opacity = White;

    /// The same, from `offset` pixels on.
    Layer from(int offset) const { return {alpha + offset, inverted, opacity}; }
};

/// Lays one colour over the target; with coverage, as much of it as that covers; with a layer, as that would.
void fill(Pixel* target, int count, Pixel color, const std::uint8_t* coverage = nullptr, const Layer* layer = nullptr);

/// Lays the source, multiplied by `tint`, over the target, as fill() does.
void blend(Pixel* target, int count, const Pixel* source, Pixel tint, const std::uint8_t* coverage = nullptr,
           const Layer* layer = nullptr);
/// The same for a source that lies `weight` 256ths of the way from one row of pixels to another.
void blend(Pixel* target, int count, const Pixel* source, const Pixel* next, unsigned weight, Pixel tint,
           const std::uint8_t* coverage = nullptr, const Layer* layer = nullptr);

/// Clears the target where the stencil is clear or, when inverted, where it is opaque.
void mask(Pixel* target, int count, const Pixel* stencil, bool inverted);
/// The same for a stencil of which only the alpha is given.
void mask(Pixel* target, int count, const std::uint8_t* alpha, bool inverted);

/// A channel times a coverage, as fill() takes them.
constexpr std::uint8_t covered(std::uint8_t channel, std::uint8_t coverage)
{
    const unsigned rounded = unsigned{channel} * coverage + 128;
    return static_cast<std::uint8_t>((rounded + (rounded >> 8)) >> 8);
}

} // namespace engine::spans
