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
    /// turned under the same paint, that is the thin part between its old and new edges.
    std::vector<PixelRect> change(const Fill& before, const Fill& after, const PixelRect& frame) const;
    /// Whether the fill lays one opaque colour over the whole of `clip`, so that nothing under it there is seen.
    bool hides(const Fill& fill, const PixelRect& clip) const;
    /// Changes nothing outside `clip`, which must lie within the target.
    void paint(const Fill& fill, Bitmap& target, const PixelRect& clip);
    /// Does to `clip` of the target what a stencil of this one fill would, as spans::mask() does, without drawing it.
    /// False, with nothing done, if the fill's paint is not a single colour.
    bool mask(const Fill& fill, Bitmap& target, const PixelRect& clip, bool inverted);

private:
    using Rows = std::function<void(int y, int left, int count, const std::uint8_t* coverage)>;

    /// Goes through the rows of `clip` that the fill's shape reaches, with how much it covers of each pixel there: with
    /// no coverage, all of them in full.
    void cover(const Fill& fill, const PixelRect& clip, const Rows& rows);

    Transform m_toFrame;
    PixelRect m_frame;
    CoverageCaches& m_caches;
    std::vector<std::uint8_t> m_alpha; ///< Of one row of a stencil.
};

} // namespace engine
