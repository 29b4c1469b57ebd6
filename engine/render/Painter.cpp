#include "engine/render/Painter.h"

#include "engine/render/Brush.h"
#include "engine/render/Outline.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

/// Rounds down, and keeps what is far outside any frame within the range of an int.
int floorToInt(float value)
{
    constexpr float Far = 1e6f;
    return static_cast<int>(std::floor(std::fmin(std::fmax(value, -Far), Far)));
}

/// Halves are common in layouts, so the tipping point lies a little off them, where rounding errors cannot reach it.
int nearestPixel(float value)
{
    return floorToInt(value + 0.5f + 1.0f / 64);
}

PixelRect pixelsTouching(const Rect& rect)
{
    return {floorToInt(rect.left()), floorToInt(rect.bottom()), floorToInt(rect.right()) + 1,
            floorToInt(rect.top()) + 1};
}

/// Neighbours get the same edge, so that tiles meet without a seam; a hairline keeps one pixel.
PixelRect pixelsNearest(const Rect& rect)
{
    const auto range = [](float low, float high) {
        constexpr float Hairline = 0.25f;
        const std::pair pixels(nearestPixel(low), nearestPixel(high));
        if (pixels.first != pixels.second || high - low < Hairline)
            return pixels;
        return std::pair(floorToInt((low + high) / 2), floorToInt((low + high) / 2) + 1);
    };
    const auto [left, right] = range(rect.left(), rect.right());
    const auto [top, bottom] = range(rect.bottom(), rect.top());
    return {left, top, right, bottom};
}

/// Where a fill lies in the frame.
struct Footprint {
    enum class Kind { Box, Shape, Text };

    Kind kind = Kind::Shape;
    Transform toFrame; ///< For text, to the pixel corner (x, y).
    int x = 0;
    int y = 0;
    PixelRect pixels;

    Footprint(const Fill& fill, const Transform& worldToFrame) : toFrame(worldToFrame * fill.toWorld)
    {
        constexpr float Negligible = 1e-5f;
        const bool upright = std::abs(toFrame.b) <= Negligible * std::abs(toFrame.a) &&
                             std::abs(toFrame.c) <= Negligible * std::abs(toFrame.d);
        if (upright && !fill.outline) {
            kind = Kind::Box;
            pixels = pixelsNearest(toFrame.apply(fill.rect));
            return;
        }
        if (upright && fill.snapped) {
            kind = Kind::Text;
            x = nearestPixel(std::exchange(toFrame.tx, 0));
            y = nearestPixel(std::exchange(toFrame.ty, 0));
        }
        pixels = pixelsTouching(toFrame.apply(fill.outline ? fill.outline->bounds() : fill.rect)).moved(x, y);
    }
};

/// Paints `area` through a coverage that is moved by (dx, dy).
void paintThrough(const Coverage& coverage, int dx, int dy, Brush& brush, Bitmap& target, const PixelRect& area)
{
    for (int y = area.top; y < area.bottom; ++y) {
        const Coverage::Run run = coverage.row(y - dy);
        const int start = run.left + dx;
        const int left = std::max(start, area.left);
        const int right = std::min(start + static_cast<int>(run.values.size()), area.right);
        if (left < right)
            brush.paint(target, left, y, right - left, &run.values[left - start]);
    }
}

} // namespace

PixelRect Painter::reach(const Fill& fill) const
{
    return Footprint(fill, m_toFrame).pixels;
}

void Painter::paint(const Fill& fill, Bitmap& target, const PixelRect& clip)
{
    const Footprint place(fill, m_toFrame);
    const PixelRect area = place.pixels & clip;
    if (area.isEmpty())
        return;

    Brush brush(fill, m_toFrame * fill.toWorld);
    if (place.kind == Footprint::Kind::Box) {
        for (int y = area.top; y < area.bottom; ++y)
            brush.paint(target, area.left, y, area.width(), nullptr);
    } else if (place.kind == Footprint::Kind::Text && CoverageCache::accepts(place.pixels)) {
        const Coverage& coverage = m_textCache.get(fill.outline, place.toFrame, place.pixels.moved(-place.x, -place.y));
        paintThrough(coverage, place.x, place.y, brush, target, area);
    } else {
        const Outline corners = fill.outline ? Outline() : Outline::rectangle(fill.rect);
        // In strips, so that a large shape needs little memory.
        constexpr int StripHeight = 32;
        for (int top = area.top; top < area.bottom; top += StripHeight) {
            const PixelRect strip = area & PixelRect{area.left, top, area.right, top + StripHeight};
            const Coverage coverage(fill.outline ? *fill.outline : corners, place.toFrame,
                                    strip.moved(-place.x, -place.y));
            paintThrough(coverage, place.x, place.y, brush, target, strip);
        }
    }
}

} // namespace engine
