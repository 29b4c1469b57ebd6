#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Bitmap.h"

#include <array>
#include <optional>

namespace engine {

class Image;

/// Reads an image as it lies in the frame: filtered, while upright from the smallest resolution that still has a pixel
/// for each of the frame's. Beyond its edges the outermost pixels repeat, so nothing bleeds in.
class Sampler {
public:
    /// `toFrame` places the unit square that the image fills.
    Sampler(const Image& image, const Transform& toFrame);

    /// The image's colour, if it has only one.
    std::optional<Pixel> plainColor() const;
    /// The image at `count` pixels of the frame from (x, y) to the right. Valid until the next call.
    const Pixel* row(int x, int y, int count);
    /// The same as two rows: the image lies `weight` 256ths of the way from the first to the second, which is null
    /// when the weight is 0. Upright, that leaves the filter's last step to whoever reads them.
    struct Between {
        const Pixel* first = nullptr;
        const Pixel* second = nullptr;
        unsigned weight = 0;
    };
    Between between(int x, int y, int count);
    /// Of those pixels, from the first to past the last that may not be clear, counted from x: the others read only
    /// clear pixels of the image.
    std::pair<int, int> inked(int x, int y, int count) const;

private:
    /// A place in the bitmap, in 65536ths of a pixel.
    struct Fixed {
        std::int64_t x = 0;
        std::int64_t y = 0;
    };

    /// A row of the bitmap filtered across, for the frame's columns from `left` to `right`.
    struct Line {
        int row = -1;
        int left = 0;
        int right = 0;
        std::vector<Pixel> pixels;
    };

    Fixed startAt(int x, int y) const
    {
        return {m_origin.x + x * m_stepRight.x + y * m_stepDown.x, m_origin.y + x * m_stepRight.y + y * m_stepDown.y};
    }
    void filter(Fixed start, int count);
    /// Takes that last step into the row of its own.
    void mix(const Between& rows, int count);
    /// The row of the bitmap filtered across for `count` columns of the frame from `x`, kept for the next rows.
    const Pixel* across(int row, int x, int count);
    /// The same into `out`, without keeping it.
    void across(const Pixel* row, int x, int count, Pixel* out) const;

    const Bitmap* m_bitmap = nullptr;
    Fixed m_origin; ///< Where the frame's pixel (0, 0) lies.
    Fixed m_stepRight;
    Fixed m_stepDown;
    std::vector<Pixel> m_row;
    std::array<Line, 2> m_lines; ///< By the parity of their rows, which two neighbours never share.
    std::vector<Pixel> m_spare;  ///< For a line that grows.
};

} // namespace engine
