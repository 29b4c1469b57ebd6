/*
 * Turns a fill into pixels, one row at a time. The constructor reduces the fill to a premultiplied
 * colour and, where an image needs it, a sampler; paint() then takes the sampler's path or lays
 * solid stretches, asking gradientAt() for their colour if there is a gradient. The fill is held
 * by reference and read again while painting.
 */
#include "engine/render/Brush.h"

#include "engine/base/ColorMath.h"
#include "engine/render/Spans.h"

#include <cmath>

namespace engine {

Brush::Brush(const Fill& fill, const Transform& toFrame)
    : m_fill(fill), m_fromFrame(toFrame.inverse()), m_color(spans::premultiplied(fill.color))
{
    // In premultiplied form, a colour with an alpha of 0 covers nothing of the target, yet its
    // light is still added.
    if (fill.additive)
        m_color &= 0x00FFFFFF;
    if (!fill.image)
        return;

    const Rect& place = fill.imageRect;
    m_sampler.emplace(*fill.image,
                      toFrame * Transform{place.size.width, 0, 0, place.size.height, place.left(), place.bottom()});
    // An image of one colour is folded into the tint and its sampler dropped, so plainColor() can
    // answer for it and paint() lays it as a solid colour.
    if (const std::optional<Pixel> plain = m_sampler->plainColor()) {
        m_color = spans::multiplied(m_color, *plain);
        m_sampler.reset();
    }
}

std::optional<Pixel> Brush::plainColor() const
{
    if (m_sampler || m_fill.gradient)
        return std::nullopt;
    return m_color;
}

void Brush::paint(Bitmap& target, int x, int y, int count, const std::uint8_t* coverage, const spans::Layer* layer)
{
    Pixel* pixels = target.at(x, y);
    if (m_sampler) {
        // Laying clear pixels over the target changes nothing.
        const auto [from, to] = m_sampler->inked(x, y, count);
        const spans::Layer part = layer ? layer->from(from) : spans::Layer();
        if (from >= to)
            return;
        // Upright, the image's two rows are mixed as they are laid.
        const Sampler::Between rows = m_sampler->between(x + from, y, to - from);
        // The range counts from x, so target, coverage and layer must all move on by the same
        // amount: for 3 to 7, four pixels are laid from the fourth on.
        const std::uint8_t* share = coverage ? coverage + from : nullptr;
        if (rows.second)
            spans::blend(pixels + from, to - from, rows.first, rows.second, rows.weight, m_color, share,
                         layer ? &part : nullptr);
        else
            spans::blend(pixels + from, to - from, rows.first, m_color, share, layer ? &part : nullptr);
        return;
    }

    // Only a gradient that is turned changes along a row.
    const int stretch = m_fill.gradient && m_fromFrame.b != 0 ? 1 : count;
    for (int done = 0; done < count; done += stretch) {
        const Pixel color = m_fill.gradient ? gradientAt(x + done, y) : m_color;
        const spans::Layer part = layer ? layer->from(done) : spans::Layer();
        spans::fill(pixels + done, stretch, color, coverage ? coverage + done : nullptr, layer ? &part : nullptr);
    }
}

Pixel Brush::gradientAt(int x, int y) const
{
    const Vec2 point = m_fromFrame.apply(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
    // Design coordinates grow upwards: with the top at 10 and a height of 20, a pixel centre at 5
    // gives 0.25. Centres beyond the rectangle take the nearer end's colour.
    const float share = std::clamp((m_fill.rect.top() - point.y) / m_fill.rect.size.height, 0.0f, 1.0f);
    return spans::premultiplied(mix(m_fill.color, m_fill.bottomColor, share));
}

} // namespace engine
