#pragma once

namespace quillo {

/// A point of two integers with the operations of a vector. Every result is truncated toward zero, and angles are whole
/// radians. A broken precondition is logged and does not stop the program.
struct CPoint {
    int x = 0;
    int y = 0;

    static const CPoint ZERO;
    static const CPoint ONE;
    static const CPoint UNIT_X;
    static const CPoint UNIT_Y;

    constexpr CPoint() = default;
    constexpr CPoint(int px, int py) : x(px), y(py) {}

    void set(const CPoint& p) { *this = p; }
    /// From two integers.
    void set(const int* data);
    bool isZero() const { return *this == CPoint(); }
    bool operator==(const CPoint&) const = default;
    bool equals(const CPoint& p) const { return *this == p; }
    bool fuzzyEquals(const CPoint& p, int variance) const;

    CPoint operator+(const CPoint& p) const { return {x + p.x, y + p.y}; }
    CPoint operator-(const CPoint& p) const { return {x - p.x, y - p.y}; }
    void add(const CPoint& p) { *this = *this + p; }
    void subtract(const CPoint& p) { *this = *this - p; }
    int dot(const CPoint& p) const { return x * p.x + y * p.y; }
    int cross(const CPoint& p) const { return x * p.y - y * p.x; }

    int length() const;
    int distance(const CPoint& p) const { return (p - *this).length(); }
    /// A point of length 1 keeps its value; any longer one becomes zero.
    void normalize();
    CPoint getNormalized() const;
    void clamp(const CPoint& min, const CPoint& max);

    /// The complex product.
    CPoint rotate(const CPoint& p) const { return {x * p.x - y * p.y, x * p.y + y * p.x}; }
    /// In place.
    void rotate(const CPoint& pivot, int radians);
    CPoint rotateByAngle(const CPoint& pivot, int radians) const;
    /// The signed angle from this point to `p`.
    int getAngle(const CPoint& p) const;

    static CPoint forAngle(int radians);
    /// The unsigned angle between two points.
    static int angle(const CPoint& a, const CPoint& b);
    static int dot(const CPoint& a, const CPoint& b) { return a.dot(b); }
    static void add(const CPoint& a, const CPoint& b, CPoint* out);
    static void subtract(const CPoint& a, const CPoint& b, CPoint* out);
    static void clamp(const CPoint& v, const CPoint& min, const CPoint& max, CPoint* out);

    // The lines or segments AB and CD. Results are written only where a place is given.

    /// `s` and `t` are the parameters of the crossing on each line.
    static bool isLineIntersect(const CPoint& a, const CPoint& b, const CPoint& c, const CPoint& d, int* s = nullptr,
                                int* t = nullptr);
    /// Parallel and distinct.
    static bool isLineParallel(const CPoint& a, const CPoint& b, const CPoint& c, const CPoint& d);
    static bool isLineOverlap(const CPoint& a, const CPoint& b, const CPoint& c, const CPoint& d);
    static bool isSegmentOverlap(const CPoint& a, const CPoint& b, const CPoint& c, const CPoint& d,
                                 CPoint* start = nullptr, CPoint* end = nullptr);
    static bool isSegmentIntersect(const CPoint& a, const CPoint& b, const CPoint& c, const CPoint& d);
    /// ZERO if the lines do not cross.
    static CPoint getIntersectPoint(const CPoint& a, const CPoint& b, const CPoint& c, const CPoint& d);
};

inline constexpr CPoint CPoint::ZERO{0, 0};
inline constexpr CPoint CPoint::ONE{1, 1};
inline constexpr CPoint CPoint::UNIT_X{1, 0};
inline constexpr CPoint CPoint::UNIT_Y{0, 1};

/// The cross product of AB and CD.
int crossProduct2Vector(const CPoint& a, const CPoint& b, const CPoint& c, const CPoint& d);

/// Whether two intervals overlap, each given by its ends in either order.
bool isOneDimensionSegmentOverlap(int a1, int a2, int b1, int b2, int* start, int* end);

} // namespace quillo
