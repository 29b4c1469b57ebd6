#pragma once

namespace engine {

/// A point or an offset. The origin is at the bottom left and y runs up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr bool operator==(const Vec2&) const = default;

    float distanceTo(Vec2 other) const;
};

/// A factor for each axis; one number scales both.
struct Scale {
    float x = 1;
    float y = 1;

    constexpr Scale() = default;
    constexpr Scale(float both) : x(both), y(both) {}
    constexpr Scale(float sx, float sy) : x(sx), y(sy) {}

    constexpr Scale operator*(Scale other) const { return {x * other.x, y * other.y}; }
    constexpr bool operator==(const Scale&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin; ///< The bottom-left corner.
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }

    /// Edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    /// The map that applies `inner` first and then this one.
    Transform operator*(const Transform& inner) const;
    /// A map that flattens the plane has no inverse; the result then sends every point infinitely far away.
    Transform inverse() const;
    constexpr bool operator==(const Transform&) const = default;
};

} // namespace engine
