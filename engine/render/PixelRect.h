#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

/// Whole pixels of a frame, whose y runs down. `right` and `bottom` are just outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }

    constexpr PixelRect moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }

    /// What both hold.
    constexpr PixelRect operator&(const PixelRect& other) const
    {
        const PixelRect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                               std::min(bottom, other.bottom)};
        return common.isEmpty() ? PixelRect() : common;
    }

    /// The smallest rectangle around both.
    constexpr PixelRect operator|(const PixelRect& other) const
    {
        if (isEmpty() || other.isEmpty())
            return isEmpty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    constexpr bool operator==(const PixelRect&) const = default;
};

/// Goes through `area` from the top in strips of `rows` rows, the last of them perhaps fewer.
template <class Visit>
void inStrips(const PixelRect& area, int rows, const Visit& visit)
{
    for (int top = area.top; top < area.bottom; top += rows)
        visit(area & PixelRect{area.left, top, area.right, top + rows});
}

/// The same, in the bands of `rows` rows that begin at the multiples of `rows`.
template <class Visit>
void inBands(const PixelRect& area, int rows, const Visit& visit)
{
    const int first = area.top >= 0 ? area.top / rows : -((rows - 1 - area.top) / rows);
    for (int top = first * rows; top < area.bottom; top += rows)
        visit(area & PixelRect{area.left, top, area.right, top + rows});
}

/// The range of tiles of `side` pixels that the pixels from `low` to `high` lie in, for `low` from 0 on.
inline std::pair<int, int> tilesOver(int low, int high, int side)
{
    return {low / side, (high + side - 1) / side};
}

/// Adds what lies in `from` and not in `away`, as up to four rectangles.
inline void addRemainder(const PixelRect& from, const PixelRect& away, std::vector<PixelRect>& parts)
{
    const PixelRect common = from & away;
    if (common.isEmpty()) {
        parts.push_back(from);
        return;
    }
    for (const PixelRect& part : {PixelRect{from.left, from.top, from.right, common.top},
                                  PixelRect{from.left, common.bottom, from.right, from.bottom},
                                  PixelRect{from.left, common.top, common.left, common.bottom},
                                  PixelRect{common.right, common.top, from.right, common.bottom}}) {
        if (!part.isEmpty())
            parts.push_back(part);
    }
}

} // namespace engine
