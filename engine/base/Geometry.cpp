/*
 * Works out distances, and maps rectangles and other maps through affine transforms.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float Vec2::distanceTo(Vec2 other) const
{
    return std::hypot(other.x - x, other.y - y);
}

Rect Transform::apply(const Rect& rect) const
{
    const Vec2 p = apply(rect.origin);
    const Vec2 q = apply(Vec2{rect.right(), rect.bottom()});
    const Vec2 r = apply(Vec2{rect.left(), rect.top()});
    const Vec2 s = apply(Vec2{rect.right(), rect.top()});
    // A rotation or a mirroring can make any corner the outermost one, so all four are compared.
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {{left, bottom}, {right - left, top - bottom}};
}

Transform Transform::operator*(const Transform& inner) const
{
    // The inner offset is mapped like a point: doubling after a shift by 3 shifts by 6.
    const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
    return {.a = a * inner.a + c * inner.b,
            .b = b * inner.a + d * inner.b,
            .c = a * inner.c + c * inner.d,
            .d = b * inner.c + d * inner.d,
            .tx = origin.x,
            .ty = origin.y};
}

Transform Transform::inverse() const
{
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        // With zero factors, every finite point lands on this infinite offset, which no finite
        // Rect contains.
        constexpr float Far = std::numeric_limits<float>::infinity();
        return {0, 0, 0, 0, Far, Far};
    }
    // For x' = 2x + 10, y' = 2y the determinant is 4, which gives a = 0.5 and tx = -5: 4 goes to
    // 18 and back to 4.
    return {.a = d / determinant,
            .b = -b / determinant,
            .c = -c / determinant,
            .d = a / determinant,
            .tx = (c * ty - d * tx) / determinant,
            .ty = (b * tx - a * ty) / determinant};
}

} // namespace engine
