#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Canvas.h"
#include "engine/render/CoverageCache.h"

namespace engine {

/// Turns single fills into pixels.
class Painter {
public:
    /// `toFrame` maps design coordinates to pixels.
    explicit Painter(const Transform& toFrame) : m_toFrame(toFrame) {}

    /// The pixels that the fill may change.
    PixelRect reach(const Fill& fill) const;
    /// Where the second fill may paint otherwise than the first, within `frame`. For a shape that only grew, shrank or
    /// turned under the same paint, that is the thin part between its old and new edges.
    std::vector<PixelRect> change(const Fill& before, const Fill& after, const PixelRect& frame) const;
    /// Changes nothing outside `clip`, which must lie within the target.
    void paint(const Fill& fill, Bitmap& target, const PixelRect& clip);

private:
    Transform m_toFrame;
    CoverageCache m_textCache;
};

} // namespace engine
