#pragma once

#include "engine/render/PixelRect.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// 0xAARRGGBB, with the colour premultiplied by the alpha.
using Pixel = std::uint32_t;

/// The pixels of a rectangle, row by row from the top. One more follows the last, so that any can be read in a pair.
/// A bitmap may instead be a view of pixels that belong to someone else.
class Bitmap {
public:
    Bitmap() = default;
    /// Over `area` of pixels that lie `stride` apart from one row to the next, from its top left one on. They must
    /// outlive the view, which is neither reset nor halved.
    Bitmap(Pixel* pixels, const PixelRect& area, int stride) : m_area(area), m_view(pixels), m_stride(stride) {}

    /// Makes this a clear bitmap over `area`, keeping its memory where that is enough.
    void reset(const PixelRect& area);
    /// Makes this a bitmap over `area` whose pixels are not set: what is never drawn on takes no memory.
    void allocate(const PixelRect& area);
    /// With every two columns, every two rows, or both, averaged into one.
    Bitmap halved(bool columns, bool rows) const;
    /// Whether all pixels are the same.
    bool isPlain() const;
    /// Notes where each row's clear pixels end and begin, for inkOf(): a bitmap that no longer changes may.
    void findInk();
    /// The columns from the first pixel of row `y` that is not clear to past the last; before findInk(), all of them.
    std::pair<int, int> inkOf(int y) const
    {
        return m_ink.empty() ? std::pair(m_area.left, m_area.right) : m_ink[y - m_area.top];
    }

    const PixelRect& area() const { return m_area; }
    int width() const { return m_area.width(); }
    int height() const { return m_area.height(); }
    Pixel* at(int x, int y) { return (m_view ? m_view : m_pixels.data()) + offset(x, y); }
    const Pixel* at(int x, int y) const { return (m_view ? m_view : m_pixels.data()) + offset(x, y); }

private:
    std::ptrdiff_t offset(int x, int y) const
    {
        return std::ptrdiff_t{y - m_area.top} * (m_view ? m_stride : width()) + (x - m_area.left);
    }

    /// Leaves new pixels unset, for allocate().
    template <class T>
    struct Unset : std::allocator<T> {
        template <class U>
        struct rebind {
            using other = Unset<U>;
        };
        template <class U>
        void construct(U* place)
        {
            ::new (static_cast<void*>(place)) U;
        }
        template <class U, class Value>
        void construct(U* place, Value&& value)
        {
            ::new (static_cast<void*>(place)) U(std::forward<Value>(value));
        }
    };

    PixelRect m_area;
    std::vector<Pixel, Unset<Pixel>> m_pixels;
    Pixel* m_view = nullptr;
    int m_stride = 0;
    std::vector<std::pair<int, int>> m_ink;
};

} // namespace engine
