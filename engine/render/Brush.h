#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/Sampler.h"
#include "engine/render/Spans.h"

namespace engine {

/// What a fill puts inside its shape: a colour, a gradient or a tinted image.
class Brush {
public:
    /// `toFrame` maps the fill's own space to pixels. The fill must outlive the brush.
    Brush(const Fill& fill, const Transform& toFrame);

    /// The one colour that the brush puts everywhere, if it has one.
    std::optional<Pixel> plainColor() const;

    /// Paints `count` pixels from (x, y) to the right; without `coverage`, all of them in full; with a layer, as that
    /// would lay them over the target.
    void paint(Bitmap& target, int x, int y, int count, const std::uint8_t* coverage,
               const spans::Layer* layer = nullptr);

private:
    Pixel gradientAt(int x, int y) const;

    const Fill& m_fill;
    Transform m_fromFrame;
    Pixel m_color = 0;
    std::optional<Sampler> m_sampler;
};

} // namespace engine
