#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Canvas.h"
#include "engine/render/CoverageCache.h"

namespace engine {

/// Rasterised shapes, kept from frame to frame.
struct CoverageCaches {
    /// For a frame of that many pixels.
    explicit CoverageCaches(std::size_t framePixels);

    void nextFrame();

    CoverageCache text;
    CoverageCache shapes;
};

/// Turns single fills into pixels.
class Painter {
public:
    /// `toFrame` maps design coordinates to the pixels of `frame`. The caches must outlive the painter.
    Painter(const Transform& toFrame, const PixelRect& frame, CoverageCaches& caches)
        : m_toFrame(toFrame), m_frame(frame), m_caches(caches)
    {}

    /// The pixels that the fill may change.
    PixelRect reach(const Fill& fill) const;
    /// Where the second fill may paint otherwise than the first, within `frame`. For a shape that only grew, shrank or
    /// turned under the same paint, that is the thin part between its old and new edges. For a shape that kept its
    /// place under another paint, it is where the shape lies, told as bands() are, a band of `rows` rows at a time.
    std::vector<PixelRect> change(const Fill& before, const Fill& after, const PixelRect& frame, int rows) const;
    /// For each band of `rows` rows of `frame`, as inBands() makes them, a rectangle around the pixels that the fill's
    /// shape covers there. When `solid`, around those that it covers in full on every row of the band, in one opaque
    /// colour, and only where it leaves no gap between them.
    std::vector<PixelRect> bands(const Fill& fill, const PixelRect& frame, int rows, bool solid) const;
    /// Whether the fill lays one opaque colour over the whole of `clip`, so that nothing under it there is seen.
    bool hides(const Fill& fill, const PixelRect& clip) const;
    /// Changes nothing outside `clip`, which must lie within the target.
    void paint(const Fill& fill, Bitmap& target, const PixelRect& clip);
    /// Does to `clip` of the target what a stencil of this one fill would, as spans::mask() does, without drawing it.
    /// False, with nothing done, if the fill's paint is not a single colour.
    bool mask(const Fill& fill, Bitmap& target, const PixelRect& clip, bool inverted);
    /// Lays the fill over `clip` of the target as a layer that holds only it, at `opacity` (0 to 255), would when a
    /// stencil of the one fill `stencil` clips it: with the same pixels, without drawing either. False, with nothing
    /// done, if the stencil's paint is not a single colour.
    bool paintClipped(const Fill& fill, const Fill& stencil, bool inverted, int opacity, Bitmap& target,
                      const PixelRect& clip);

private:
    /// The columns from `full.first` to `full.second` are covered in full.
    using Rows =
        std::function<void(int y, int left, int count, const std::uint8_t* coverage, std::pair<int, int> full)>;

    /// How much a stencil keeps of some pixels.
    enum class Kept { None, Some, All };

    /// The alpha of a stencil over a few rows.
    struct Strip {
        /// The columns of a row outside which the stencil is clear, and those within which it is opaque.
        struct Run {
            int left = 0;
            int right = 0;
            int solidLeft = 0;
            int solidRight = 0;
        };
        using Pieces = std::function<void(int left, int right, Kept kept)>;

        PixelRect area;
        bool inverted = false;
        std::vector<std::uint8_t> alpha; ///< Where the runs are soft; elsewhere it keeps all or nothing.
        std::vector<Run> runs;
        std::vector<std::uint8_t> opaque; ///< A row that keeps all.

        std::uint8_t* at(int x, int y) { return alpha.data() + offset(x, y); }
        const std::uint8_t* at(int x, int y) const { return alpha.data() + offset(x, y); }
        std::ptrdiff_t offset(int x, int y) const
        {
            return std::ptrdiff_t{y - area.top} * area.width() + (x - area.left);
        }
        /// Cuts the columns from `left` to `right` of a row into pieces that the stencil keeps alike, left to right.
        void cut(int y, int left, int right, const Pieces& pieces) const;
    };
    using Strips = std::function<void(const Strip& strip)>;

    /// Goes through the rows of `clip` that the fill's shape reaches, with how much it covers of each pixel there: with
    /// no coverage, all of them in full.
    void cover(const Fill& fill, const PixelRect& clip, const Rows& rows) const;
    /// Goes through `clip` in strips of rows, each with the alpha that a stencil of this one fill has there. False,
    /// with nothing done, if the fill's paint is not a single colour.
    bool throughStencil(const Fill& fill, const PixelRect& clip, bool inverted, const Strips& strips);

    Transform m_toFrame;
    PixelRect m_frame;
    CoverageCaches& m_caches;
    Strip m_strip;
};

} // namespace engine
