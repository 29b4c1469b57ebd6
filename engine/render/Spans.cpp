#include "engine/render/Spans.h"

#include "engine/render/Pack.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace engine::spans {
namespace {

template <class T>
std::array<T, PackSize> padded(const T* values, int count)
{
    std::array<T, PackSize> pack{};
    for (int i = 0; i < count; ++i)
        pack[i] = values[i];
    return pack;
}

/// Replaces the target, a pack of pixels at a time, by what `combine` makes of it and of the inputs at the same place.
template <class Combine, class... Inputs>
[[gnu::flatten]] void transform(Pixel* target, int count, Combine combine, const Inputs*... inputs)
{
    const int rest = count % PackSize;
    const int whole = count - rest;
    for (int i = 0; i < whole; i += PackSize) {
        const Pack result = combine(load(target + i), load(inputs + i)...);
        std::memcpy(target + i, &result, sizeof result);
    }
    if (rest > 0) {
        const Pack result =
            combine(load(padded(target + whole, rest).data()), load(padded(inputs + whole, rest).data())...);
        for (int i = 0; i < rest; ++i)
            target[whole + i] = result[i];
    }
}

Channels repeated(Pixel pixel)
{
    return Channels::of(Pack{} + pixel);
}

Pack over(const Channels& source, Pack target)
{
    const Pack uncovered = 255 - (std::bit_cast<Pack>(source.alphaGreen) >> 16);
    // Nothing shows through an opaque source, and most of what is drawn is opaque.
    if (isZero(uncovered))
        return source.pixels();
    return (source + Channels::of(target) * Channels::spread(uncovered)).pixels();
}

/// What a stencil keeps of pixels, given how much of them it covers or, inverted, leaves. Doubling lets either side of
/// a soft edge reach its middle in full, so no seam shows where the two meet.
Channels kept(Pack share)
{
    const Channels spread = Channels::spread(share);
    return spread + spread;
}

/// Lays what `paint` makes of the inputs over the target: as it is or, with a layer, as that would. Where it is clear,
/// the target stays.
template <class Paint, class... Inputs>
void lay(Pixel* target, int count, const Layer* layer, Paint paint, const Inputs*... inputs)
{
    if (!layer) {
        const auto combine = [&paint](Pack under, auto... values) {
            const Channels source = paint(values...);
            return isZero(source.pixels()) ? under : over(source, under);
        };
        transform(target, count, combine, inputs...);
        return;
    }
    // In the same steps as when painted on a clear layer, masked and blended, so that the pixels are the same.
    const auto combine = [&paint, flip = layer->inverted ? 255U : 0U, opacity = repeated(layer->opacity),
                          opaque = layer->opacity == White](Pack under, Pack alpha, auto... values) {
        const Pack share = alpha ^ flip;
        if (isZero(share))
            return under;
        const Channels source = paint(values...) * kept(share);
        return isZero(source.pixels()) ? under : over(opaque ? source : source * opacity, under);
    };
    transform(target, count, combine, layer->alpha, inputs...);
}

/// Lays what `read` makes of the sources, multiplied by `tint`, over the target, as fill() does.
template <class Read, class... Sources>
void blendRead(Pixel* target, int count, Pixel tint, const std::uint8_t* coverage, const Layer* layer, Read read,
               const Sources*... sources)
{
    const Channels factor = repeated(tint);
    const auto covered = [factor, read](Pack share, auto... pixels) {
        return read(pixels...) * factor * Channels::spread(share);
    };
    if (coverage)
        lay(target, count, layer, covered, coverage, sources...);
    else if (tint == White)
        lay(target, count, layer, read, sources...);
    else
        lay(
            target, count, layer, [factor, read](auto... pixels) { return read(pixels...) * factor; }, sources...);
}

} // namespace

Pixel premultiplied(Color color)
{
    return multiplied(0xFF000000 | Pixel{color.r} << 16 | Pixel{color.g} << 8 | color.b, color.a * 0x01010101U);
}

Pixel multiplied(Pixel a, Pixel b)
{
    return (repeated(a) * repeated(b)).pixels()[0];
}

QUILLO_WIDE void premultiply(Pixel* target, int count)
{
    transform(target, count, [](Pack pixels) {
        return (Channels::of(pixels | 0xFF000000) * Channels::spread(pixels >> 24)).pixels();
    });
}

QUILLO_WIDE void fill(Pixel* target, int count, Pixel color, const std::uint8_t* coverage, const Layer* layer)
{
    const Channels source = repeated(color);
    if (coverage)
        lay(
            target, count, layer, [source](Pack covered) { return source * Channels::spread(covered); }, coverage);
    else if (color >> 24 == 255 && !layer)
        std::fill_n(target, count, color);
    else
        lay(target, count, layer, [source] { return source; });
}

QUILLO_WIDE void blend(Pixel* target, int count, const Pixel* source, Pixel tint, const std::uint8_t* coverage,
                       const Layer* layer)
{
    blendRead(
        target, count, tint, coverage, layer, [](Pack pixels) { return Channels::of(pixels); }, source);
}

QUILLO_WIDE void blend(Pixel* target, int count, const Pixel* source, const Pixel* next, unsigned weight, Pixel tint,
                       const std::uint8_t* coverage, const Layer* layer)
{
    const Channels share = Channels::spread(Pack{} + weight);
    const auto between = [share](Pack first, Pack second) {
        return Channels::of(first).towards(Channels::of(second), share);
    };
    blendRead(target, count, tint, coverage, layer, between, source, next);
}

QUILLO_WIDE void mask(Pixel* target, int count, const Pixel* stencil, bool inverted)
{
    const auto combine = [flip = inverted ? 255U : 0U](Pack pixels, Pack shape) {
        return (Channels::of(pixels) * kept((shape >> 24) ^ flip)).pixels();
    };
    transform(target, count, combine, stencil);
}

QUILLO_WIDE void mask(Pixel* target, int count, const std::uint8_t* alpha, bool inverted)
{
    const auto combine = [flip = inverted ? 255U : 0U](Pack pixels, Pack shape) {
        return (Channels::of(pixels) * kept(shape ^ flip)).pixels();
    };
    transform(target, count, combine, alpha);
}

} // namespace engine::spans
