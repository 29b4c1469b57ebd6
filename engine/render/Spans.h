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

/// Lays one colour over the target.
void fill(Pixel* target, int count, Pixel color);
void fill(Pixel* target, int count, Pixel color, const std::uint8_t* coverage);

/// Lays the source, multiplied by `tint`, over the target.
void blend(Pixel* target, int count, const Pixel* source, Pixel tint);
void blend(Pixel* target, int count, const Pixel* source, Pixel tint, const std::uint8_t* coverage);

/// Clears the target where the stencil is clear or, when inverted, where it is opaque.
void mask(Pixel* target, int count, const Pixel* stencil, bool inverted);

} // namespace engine::spans
