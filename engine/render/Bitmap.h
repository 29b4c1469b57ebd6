#pragma once

#include "engine/render/PixelRect.h"

#include <cstdint>
#include <vector>

namespace engine {

/// 0xAARRGGBB, with the colour premultiplied by the alpha.
using Pixel = std::uint32_t;

/// The pixels of a rectangle, row by row from the top. One more follows the last, so that any can be read in a pair.
class Bitmap {
public:
    /// Makes this a clear bitmap over `area`, keeping its memory where that is enough.
    void reset(const PixelRect& area);
    /// With every two columns, every two rows, or both, averaged into one.
    Bitmap halved(bool columns, bool rows) const;
    /// Whether all pixels are the same.
    bool isPlain() const;

    const PixelRect& area() const { return m_area; }
    int width() const { return m_area.width(); }
    int height() const { return m_area.height(); }
    Pixel* at(int x, int y) { return m_pixels.data() + offset(x, y); }
    const Pixel* at(int x, int y) const { return m_pixels.data() + offset(x, y); }

private:
    std::ptrdiff_t offset(int x, int y) const { return std::ptrdiff_t{y - m_area.top} * width() + (x - m_area.left); }

    PixelRect m_area;
    std::vector<Pixel> m_pixels;
};

} // namespace engine
