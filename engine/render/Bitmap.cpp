/*
 * Prepares, halves and examines rectangles of premultiplied pixels. reset() and allocate() both
 * store one pixel beyond the area and drop the noted ink, so findInk() has to run again after
 * either.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

Pixel average(Pixel a, Pixel b, Pixel c, Pixel d)
{
    constexpr Pixel Alternate = 0x00FF00FF;
    // Sums two channels at once, each in 16 bits of its own: at most 4 * 255 + 2 = 1022, so
    // neither runs into the other. The 2 rounds: 1, 0, 0 and 1 give 4 >> 2 = 1.
    const auto mean = [&](int shift) {
        const Pixel sum = (a >> shift & Alternate) + (b >> shift & Alternate) + (c >> shift & Alternate) +
                          (d >> shift & Alternate) + 0x00020002;
        return (sum >> 2 & Alternate) << shift;
    };
    return mean(0) | mean(8);
}

} // namespace

void Bitmap::reset(const PixelRect& area)
{
    m_area = area;
    m_ink.clear();
    // The memory grows ahead of need: a layer that slides in is a little larger in every frame.
    m_pixels.clear();
    const std::size_t count = static_cast<std::size_t>(width()) * height() + 1;
    if (count > m_pixels.capacity())
        m_pixels.reserve(std::max(count, 2 * m_pixels.capacity()));
    m_pixels.resize(count, 0);
}

void Bitmap::allocate(const PixelRect& area)
{
    m_area = area;
    m_ink.clear();
    m_pixels = {};
    // Given no value, Unset leaves new pixels indeterminate: each must be written before it is
    // read.
    m_pixels.resize(static_cast<std::size_t>(width()) * height() + 1);
}

Bitmap Bitmap::halved(bool columns, bool rows) const
{
    const int shiftX = columns ? 1 : 0;
    const int shiftY = rows ? 1 : 0;
    Bitmap half;
    // An odd size rounds up: 5 columns give 3, the last averaging column 4 with itself.
    // Coordinates count from 0 here, so the source's area must begin at (0, 0).
    half.reset({0, 0, (width() + shiftX) >> shiftX, (height() + shiftY) >> shiftY});
    for (int y = 0; y < half.height(); ++y) {
        const Pixel* upper = at(0, y << shiftY);
        const Pixel* lower = at(0, std::min((y << shiftY) + shiftY, height() - 1));
        Pixel* row = half.at(0, y);
        for (int x = 0, count = half.width(), last = width() - 1; x < count; ++x) {
            const int left = x << shiftX;
            const int right = std::min(left + shiftX, last);
            row[x] = average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

bool Bitmap::isPlain() const
{
    // The extra pixel at the end takes no part, but it must exist, as it does after reset().
    return std::all_of(m_pixels.begin(), m_pixels.end() - 1, [&](Pixel pixel) { return pixel == m_pixels.front(); });
}

void Bitmap::findInk()
{
    m_ink.resize(height());
    for (int y = m_area.top; y < m_area.bottom; ++y) {
        const Pixel* row = at(m_area.left, y);
        const Pixel* end = row + width();
        const Pixel* first = std::find_if(row, end, [](Pixel pixel) { return pixel != 0; });
        const Pixel* last = std::find_if(std::reverse_iterator(end), std::reverse_iterator(first), [](Pixel pixel) {
                                return pixel != 0;
                            }).base();
        // The end is exclusive: 0 0 7 0 from column 10 on gives (12, 13), and a clear row gives an
        // empty range.
        m_ink[y - m_area.top] = first == end ? std::pair(m_area.left, m_area.left)
                                             : std::pair(m_area.left + static_cast<int>(first - row),
                                                         m_area.left + static_cast<int>(last - row));
    }
}

} // namespace engine
