#pragma once

#include <algorithm>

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

} // namespace engine
