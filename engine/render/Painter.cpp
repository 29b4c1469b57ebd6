#include "engine/render/Painter.h"

#include "engine/render/Brush.h"
#include "engine/render/Outline.h"
#include "engine/render/Spans.h"

#include <algorithm>
#include <array>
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

/// The one colour that the fill puts everywhere in its shape, if it has one.
std::optional<Pixel> plainColorOf(const Fill& fill, const Transform& worldToFrame)
{
    return Brush(fill, worldToFrame * fill.toWorld).plainColor();
}

bool isOpaque(std::optional<Pixel> color)
{
    return color && *color >> 24 == 0xFF;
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

/// Large shapes are rasterised a strip of rows at a time, so that they need little memory.
constexpr int StripHeight = 32;

/// Goes through the rows of `area` under a coverage that is moved by (dx, dy).
template <class Rows>
void coverThrough(const Coverage& coverage, int dx, int dy, const PixelRect& area, const Rows& rows)
{
    for (int y = area.top; y < area.bottom; ++y) {
        const Coverage::Run run = coverage.row(y - dy);
        const int start = run.left + dx;
        const int left = std::max(start, area.left);
        const int right = std::min(start + static_cast<int>(run.values.size()), area.right);
        if (left >= right)
            continue;
        const int fullLeft = std::clamp(start + run.full.first, left, right);
        const int fullRight = std::clamp(start + run.full.second, fullLeft, right);
        rows(y, left, right - left, &run.values[left - start], std::pair(fullLeft, fullRight));
    }
}

CoverageCache::Key keyOf(const Fill& fill, const Transform& toFrame)
{
    const Rect& rect = fill.outline ? Rect() : fill.rect;
    return {fill.outline,
            {toFrame.a, toFrame.b, toFrame.c, toFrame.d, toFrame.tx, toFrame.ty, rect.origin.x, rect.origin.y,
             rect.size.width, rect.size.height}};
}

/// Whether the two fills give each pixel that they both cover the same colour, however their shapes differ.
bool samePaint(const Fill& a, const Fill& b, const Transform& worldToFrame)
{
    if (a.color != b.color || a.image != b.image || a.gradient != b.gradient || a.bottomColor != b.bottomColor ||
        a.additive != b.additive)
        return false;
    if (a.toWorld == b.toWorld && a.imageRect == b.imageRect && (!a.gradient || a.rect == b.rect))
        return true;
    const auto plain = [&](const Fill& fill) { return plainColorOf(fill, worldToFrame); };
    return !a.gradient && (!a.image || (plain(a) && plain(b) == plain(a)));
}

Outline shapeOf(const Fill& fill)
{
    return fill.outline ? *fill.outline : Outline::rectangle(fill.rect);
}

/// The first and the last column at which the two runs differ, if they do.
std::optional<std::pair<int, int>> differingColumns(const Coverage::Run& one, const Coverage::Run& other)
{
    const auto valueAt = [](const Coverage::Run& run, int x) {
        const int index = x - run.left;
        return index >= 0 && index < static_cast<int>(run.values.size()) ? run.values[index] : 0;
    };
    const int left = std::min(one.left, other.left);
    const int right =
        std::max(one.left + static_cast<int>(one.values.size()), other.left + static_cast<int>(other.values.size()));
    int first = left;
    while (first < right && valueAt(one, first) == valueAt(other, first))
        ++first;
    if (first == right)
        return std::nullopt;
    int last = right - 1;
    while (valueAt(one, last) == valueAt(other, last))
        --last;
    return std::pair(first, last);
}

/// The smallest rectangle around the pixels that the two coverages cover differently.
PixelRect coverageChange(const Coverage& a, const Coverage& b)
{
    const PixelRect rows = a.area() | b.area();
    const auto rowOf = [&](const Coverage& coverage, int y) {
        return y >= coverage.area().top && y < coverage.area().bottom ? coverage.row(y) : Coverage::Run();
    };
    PixelRect changed;
    for (int y = rows.top; y < rows.bottom; ++y) {
        if (const auto columns = differingColumns(rowOf(a, y), rowOf(b, y)))
            changed = changed | PixelRect{columns->first, y, columns->second + 1, y + 1};
    }
    return changed;
}

/// Where two shapes whose edges match one for one may cover pixels differently, as rectangles that each hold a slice
/// of `rows` pixels of an edge's path, across the longer side of its box; null for shapes that do not match so. As each
/// edge moves from its place in the one to its place in the other, the shape between them stays closed, and a pixel is
/// covered otherwise only where an edge passes over it: within the hull of its two places. For rays that turned, that
/// is a thin sliver along each edge.
std::optional<std::vector<PixelRect>> sweptChange(const Outline& shapeA, const Transform& toFrameA,
                                                  const Outline& shapeB, const Transform& toFrameB,
                                                  const PixelRect& frame, int rows)
{
    // Beyond that many, as for rounded shapes, rasterising them is the cheaper.
    constexpr std::size_t MostEdges = 64;
    const auto& edgesA = shapeA.edges();
    const auto& edgesB = shapeB.edges();
    if (edgesA.size() != edgesB.size() || edgesA.size() > MostEdges)
        return std::nullopt;
    std::vector<PixelRect> pieces;
    for (std::size_t i = 0; i < edgesA.size(); ++i) {
        const std::array<Vec2, 4> corners{toFrameA.apply(edgesA[i].from), toFrameA.apply(edgesA[i].to),
                                          toFrameB.apply(edgesB[i].from), toFrameB.apply(edgesB[i].to)};
        // Cut across the longer side of its box, in pieces of `rows` pixels.
        Vec2 low = corners[0];
        Vec2 high = corners[0];
        for (const Vec2& corner : corners) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
        const bool across = high.x - low.x > high.y - low.y;
        const auto along = [across](Vec2 point) { return across ? point.x : point.y; };
        const auto aside = [across](Vec2 point) { return across ? point.y : point.x; };
        // A pixel's coverage may change where the hull touches it.
        constexpr float Margin = 1.0f / 64;
        const int first = floorToInt(along(low) - Margin);
        const int end = floorToInt(along(high) + Margin) + 1;
        const int start = first >= 0 ? first / rows * rows : -((rows - 1 - first) / rows) * rows;
        for (int from = start; from < end; from += rows) {
            // Of the hull within the slice: its corners there, and where the lines between any two cross its sides.
            const auto near = static_cast<float>(std::max(from, first));
            const auto far = static_cast<float>(std::min(from + rows, end));
            float least = INFINITY;
            float most = -INFINITY;
            const auto take = [&](float value) {
                least = std::min(least, value);
                most = std::max(most, value);
            };
            for (std::size_t j = 0; j < corners.size(); ++j) {
                const Vec2 p = corners[j];
                if (along(p) >= near && along(p) <= far)
                    take(aside(p));
                for (std::size_t k = j + 1; k < corners.size(); ++k) {
                    const Vec2 q = corners[k];
                    for (const float side : {near, far}) {
                        if ((along(p) - side) * (along(q) - side) < 0)
                            take(aside(p) + (aside(q) - aside(p)) * (side - along(p)) / (along(q) - along(p)));
                    }
                }
            }
            if (least > most)
                continue;
            const int nearPixel = static_cast<int>(near);
            const int farPixel = static_cast<int>(far);
            const int lowPixel = floorToInt(least - Margin);
            const int highPixel = floorToInt(most + Margin) + 1;
            const PixelRect piece = across ? PixelRect{nearPixel, lowPixel, farPixel, highPixel}
                                           : PixelRect{lowPixel, nearPixel, highPixel, farPixel};
            pieces.push_back(piece & frame);
        }
    }
    std::erase_if(pieces, [](const PixelRect& piece) { return piece.isEmpty(); });
    return pieces;
}

/// The same for two shapes within `area`, rasterised a strip at a time.
PixelRect coverageChange(const Fill& a, const Footprint& placeA, const Fill& b, const Footprint& placeB,
                         const PixelRect& area)
{
    const Outline shapeA = shapeOf(a);
    const Outline shapeB = shapeOf(b);
    PixelRect changed;
    inStrips(area, StripHeight, [&](const PixelRect& strip) {
        changed =
            changed | coverageChange(Coverage(shapeA, placeA.toFrame, strip), Coverage(shapeB, placeB.toFrame, strip));
    });
    return changed;
}

/// The shape's coverage where it lies in the frame, as the caches keep it; null where they have no room for it, or
/// when patient for a shape that may move on (see CoverageCache::get()).
std::shared_ptr<const Coverage> kept(CoverageCaches& caches, const PixelRect& frame, const Fill& fill,
                                     const Footprint& place, bool patient)
{
    const bool text = place.kind == Footprint::Kind::Text;
    const PixelRect whole = text ? place.pixels : place.pixels & frame;
    CoverageCache& cache = text ? caches.text : caches.shapes;
    if (!cache.accepts(whole))
        return nullptr;
    const PixelRect own = whole.moved(-place.x, -place.y);
    const auto rasterise = [&] { return Coverage(shapeOf(fill), place.toFrame, own); };
    return cache.get(keyOf(fill, place.toFrame), own, rasterise, patient);
}

} // namespace

PixelRect Painter::reach(const Fill& fill) const
{
    return Footprint(fill, m_toFrame).pixels;
}

std::vector<PixelRect> Painter::change(const Fill& before, const Fill& after, const PixelRect& frame, int rows) const
{
    const Footprint placeA(before, m_toFrame);
    const Footprint placeB(after, m_toFrame);
    const PixelRect reachA = placeA.pixels & frame;
    const PixelRect reachB = placeB.pixels & frame;
    std::vector<PixelRect> parts;
    if (reachA.isEmpty() && reachB.isEmpty())
        return parts;

    // Text is kept rasterised as a whole, and moves rather than changes shape; a box has no soft edges to compare.
    constexpr std::size_t LargestCompared = 1 << 20;
    const PixelRect both = reachA | reachB;
    const bool comparable =
        placeA.kind == placeB.kind && placeA.kind != Footprint::Kind::Text && samePaint(before, after, m_toFrame);
    const auto shapeChange = [&]() -> std::optional<PixelRect> {
        // Kept for the drawing that follows, and for the next change.
        const auto a = kept(m_caches, m_frame, before, placeA, false);
        const auto b = kept(m_caches, m_frame, after, placeB, false);
        if (a && b)
            return coverageChange(*a, *b) & frame;
        if (static_cast<std::size_t>(both.width()) * both.height() <= LargestCompared)
            return coverageChange(before, placeA, after, placeB, both);
        return std::nullopt;
    };
    const bool samePlace = before.toWorld == after.toWorld && before.rect == after.rect &&
                           before.outline == after.outline && before.snapped == after.snapped;
    if (samePlace && placeA.kind == Footprint::Kind::Shape) {
        // A large shape under a new colour, as a diamond that flashes, is mostly clear around it.
        parts = bands(after, frame, rows, false);
    } else if (samePlace) {
        parts.push_back(reachA);
    } else if (comparable && placeA.kind == Footprint::Kind::Box) {
        addRemainder(reachA, reachB, parts);
        addRemainder(reachB, reachA, parts);
    } else if (auto swept = comparable ? sweptChange(shapeOf(before), placeA.toFrame, shapeOf(after), placeB.toFrame,
                                                     frame, std::max(rows / 4, 1))
                                       : std::nullopt) {
        // Edges that moved lie slanted across a band: in finer ones, less of it is drawn again around them.
        parts = *std::move(swept);
    } else if (const auto changed = comparable ? shapeChange() : std::nullopt) {
        parts.push_back(*changed);
    } else {
        parts = {reachA, reachB};
    }
    std::erase_if(parts, [](const PixelRect& part) { return part.isEmpty(); });
    return parts;
}

std::vector<PixelRect> Painter::bands(const Fill& fill, const PixelRect& frame, int rows, bool solid) const
{
    std::vector<PixelRect> found;
    const PixelRect area = reach(fill) & frame;
    if (area.isEmpty() || (solid && !isOpaque(plainColorOf(fill, m_toFrame))))
        return found;
    // For each band, the columns found so far, and on how many of its rows.
    struct Columns {
        int band = 0;
        int left = 0;
        int right = 0;
        int rows = 0;
    };
    std::vector<Columns> columns;
    cover(fill, area, [&](int y, int left, int count, const std::uint8_t*, std::pair<int, int> full) {
        const auto [from, to] = solid ? full : std::pair(left, left + count);
        if (columns.empty() || columns.back().band != y / rows)
            columns.push_back({y / rows, from, to, 1});
        else if (Columns& known = columns.back(); solid)
            known = {known.band, std::max(known.left, from), std::min(known.right, to), known.rows + 1};
        else
            known = {known.band, std::min(known.left, from), std::max(known.right, to), known.rows + 1};
    });
    for (const Columns& band : columns) {
        const PixelRect strip = frame & PixelRect{frame.left, band.band * rows, frame.right, (band.band + 1) * rows};
        if (solid && band.rows < strip.height())
            continue;
        const PixelRect part = area & PixelRect{band.left, strip.top, band.right, strip.bottom};
        if (!part.isEmpty())
            found.push_back(part);
    }
    return found;
}

CoverageCaches::CoverageCaches(std::size_t framePixels)
    : text(3 << 20, (3 << 20) / 8), shapes(2 * framePixels, framePixels)
{}

void CoverageCaches::nextFrame()
{
    text.nextFrame();
    shapes.nextFrame();
}

bool Painter::hides(const Fill& fill, const PixelRect& clip) const
{
    if (fill.additive || fill.color.a != 255)
        return false;
    const Footprint place(fill, m_toFrame);
    if (place.kind != Footprint::Kind::Box || (place.pixels & clip) != clip)
        return false;
    return isOpaque(plainColorOf(fill, m_toFrame));
}

void Painter::paint(const Fill& fill, Bitmap& target, const PixelRect& clip)
{
    // A fill in a layer need not reach the band that the layer is drawn in, and a brush for a picture takes some
    // making.
    if ((reach(fill) & clip).isEmpty())
        return;
    Brush brush(fill, m_toFrame * fill.toWorld);
    cover(fill, clip, [&](int y, int left, int count, const std::uint8_t* coverage, std::pair<int, int>) {
        brush.paint(target, left, y, count, coverage);
    });
}

bool Painter::mask(const Fill& fill, Bitmap& target, const PixelRect& clip, bool inverted)
{
    return throughStencil(fill, clip, inverted, [&](const Strip& strip) {
        for (int y = strip.area.top; y < strip.area.bottom; ++y) {
            strip.cut(y, clip.left, clip.right, [&](int left, int right, Kept kept) {
                if (kept == Kept::None)
                    std::fill(target.at(left, y), target.at(right, y), 0);
                else if (kept == Kept::Some)
                    spans::mask(target.at(left, y), right - left, strip.at(left, y), inverted);
            });
        }
    });
}

bool Painter::paintClipped(const Fill& fill, const Fill& stencil, bool inverted, int opacity, Bitmap& target,
                           const PixelRect& clip)
{
    Brush brush(fill, m_toFrame * fill.toWorld);
    return throughStencil(stencil, clip, inverted, [&](const Strip& strip) {
        cover(fill, strip.area, [&](int y, int left, int count, const std::uint8_t* coverage, std::pair<int, int>) {
            strip.cut(y, left, left + count, [&](int from, int to, Kept kept) {
                const std::uint8_t* share = coverage ? coverage + (from - left) : nullptr;
                const Pixel faded = static_cast<Pixel>(opacity) * 0x01010101U;
                const spans::Layer layer = kept == Kept::All ? spans::Layer{strip.opaque.data(), false, faded}
                                                             : spans::Layer{strip.at(from, y), inverted, faded};
                // Where the stencil keeps all, an opaque layer changes nothing.
                if (kept == Kept::All && opacity == 255)
                    brush.paint(target, from, y, to - from, share);
                else if (kept != Kept::None)
                    brush.paint(target, from, y, to - from, share, &layer);
            });
        });
    });
}

void Painter::Strip::cut(int y, int left, int right, const Pieces& pieces) const
{
    const Run& run = runs[y - area.top];
    const Kept outside = inverted ? Kept::All : Kept::None;
    const Kept inside = inverted ? Kept::None : Kept::All;
    const std::pair<int, Kept> ends[] = {{run.left, outside},
                                         {run.solidLeft, Kept::Some},
                                         {run.solidRight, inside},
                                         {run.right, Kept::Some},
                                         {right, outside}};
    for (const auto& [end, kept] : ends) {
        const int stop = std::clamp(end, left, right);
        if (left < stop)
            pieces(left, stop, kept);
        left = stop;
    }
}

bool Painter::throughStencil(const Fill& fill, const PixelRect& clip, bool inverted, const Strips& strips)
{
    const std::optional<Pixel> color = plainColorOf(fill, m_toFrame);
    if (!color)
        return false;

    const auto alpha = static_cast<std::uint8_t>(*color >> 24);
    Strip& strip = m_strip;
    strip.inverted = inverted;
    if (strip.opaque.size() < static_cast<std::size_t>(clip.width()))
        strip.opaque.assign(clip.width(), 255);
    inStrips(clip, StripHeight, [&](const PixelRect& area) {
        strip.area = area;
        const int top = area.top;
        strip.alpha.resize(static_cast<std::size_t>(clip.width()) * strip.area.height());
        strip.runs.assign(strip.area.height(), {clip.left, clip.left, clip.left, clip.left});
        cover(fill, strip.area,
              [&](int y, int left, int count, const std::uint8_t* coverage, std::pair<int, int> full) {
                  const auto [solidLeft, solidRight] = alpha == 255 ? full : std::pair(left, left);
                  // Only the soft parts of a run are given their alpha.
                  const auto soften = [&](int from, int to) {
                      std::uint8_t* row = strip.at(from, y);
                      const std::uint8_t* share = coverage + (from - left);
                      if (!coverage)
                          std::fill_n(row, to - from, alpha);
                      else if (alpha == 255)
                          std::copy_n(share, to - from, row);
                      else
                          std::transform(share, share + (to - from), row,
                                         [&](auto value) { return spans::covered(alpha, value); });
                  };
                  soften(left, solidLeft);
                  soften(solidRight, left + count);
                  strip.runs[y - top] = {left, left + count, solidLeft, solidRight};
              });
        strips(strip);
    });
    return true;
}

void Painter::cover(const Fill& fill, const PixelRect& clip, const Rows& rows) const
{
    const Footprint place(fill, m_toFrame);
    const PixelRect area = place.pixels & clip;
    if (area.isEmpty())
        return;

    if (place.kind == Footprint::Kind::Box) {
        for (int y = area.top; y < area.bottom; ++y)
            rows(y, area.left, area.width(), nullptr, std::pair(area.left, area.right));
        return;
    }

    // Text is kept at once; a shape once it is seen to stay where it is.
    if (const auto coverage = kept(m_caches, m_frame, fill, place, place.kind != Footprint::Kind::Text)) {
        coverThrough(*coverage, place.x, place.y, area, rows);
        return;
    }

    const Outline outline = shapeOf(fill);
    inStrips(area, StripHeight, [&](const PixelRect& strip) {
        coverThrough(Coverage(outline, place.toFrame, strip.moved(-place.x, -place.y)), place.x, place.y, strip, rows);
    });
}

} // namespace engine
