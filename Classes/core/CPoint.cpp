/*
 * Does vector arithmetic and line geometry on whole numbers, dropping the fraction at each
 * conversion to int. The line queries rest on crossProduct2Vector, which is zero when AB and CD
 * are parallel or one of them has no length; a second product, of CD and CA, then tells whether A
 * lies on the line CD. A null output place is logged by the vector methods, while the line queries
 * take it to mean that the result is not wanted.
 */
#include "core/CPoint.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace quillo {

namespace {

// The default arguments are evaluated where expect is called, so the log names the calling method
// and its line, not this helper.
bool expect(bool holds, const char* function = __builtin_FUNCTION(), int line = __builtin_LINE())
{
    if (!holds)
        engine::logError("%s function:%s line:%d", __FILE_NAME__, function, line);
    return holds;
}

void writeTo(int* place, int value)
{
    if (place)
        *place = value;
}

// Gives whole radians from -3 to 3: a sine of 1 with a cosine of 0 makes 1.57, which becomes 1.
int wholeAngle(int sine, int cosine)
{
    return static_cast<int>(std::atan2(static_cast<float>(sine), static_cast<float>(cosine)));
}

// Opposite directions count as one, since their cross product is zero too. The inequalities keep
// out a pair of equal points, whose product is zero with any other vector.
bool haveOneDirection(const CPoint& a, const CPoint& b, const CPoint& c, const CPoint& d)
{
    return a != b && c != d && crossProduct2Vector(a, b, c, d) == 0;
}

} // namespace

void CPoint::set(const int* data)
{
    if (expect(data != nullptr))
        *this = {data[0], data[1]};
}

bool CPoint::fuzzyEquals(const CPoint& p, int variance) const
{
    return std::abs(p.x - x) <= variance && std::abs(p.y - y) <= variance;
}

int CPoint::length() const
{
    return static_cast<int>(std::hypot(x, y));
}

void CPoint::normalize()
{
    // The length is already whole here, so (1, 1), at 1.41, counts as 1 and stays.
    if (length() > 1)
        *this = ZERO;
}

CPoint CPoint::getNormalized() const
{
    CPoint copy = *this;
    copy.normalize();
    return copy;
}

void CPoint::clamp(const CPoint& min, const CPoint& max)
{
    expect(min.x <= max.x && min.y <= max.y);
    // The upper bound is applied last and so wins if the bounds are crossed: 4 between 5 and 3
    // becomes 3.
    x = std::min(std::max(x, min.x), max.x);
    y = std::min(std::max(y, min.y), max.y);
}

void CPoint::rotate(const CPoint& pivot, int radians)
{
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    // Taken before x is overwritten, as both results need the old x and y. Turning (10, 0) about
    // ZERO by 1 radian makes 5.4 and 8.4, stored as (5, 8).
    const CPoint arm = *this - pivot;
    x = static_cast<int>(arm.x * cosine - arm.y * sine + pivot.x);
    y = static_cast<int>(arm.y * cosine + arm.x * sine + pivot.y);
}

CPoint CPoint::rotateByAngle(const CPoint& pivot, int radians) const
{
    return pivot + (*this - pivot).rotate(forAngle(radians));
}

int CPoint::getAngle(const CPoint& p) const
{
    const CPoint from = getNormalized();
    const CPoint to = p.getNormalized();
    return wholeAngle(from.cross(to), from.dot(to));
}

CPoint CPoint::forAngle(int radians)
{
    const auto turn = static_cast<float>(radians);
    return {static_cast<int>(std::cos(turn)), static_cast<int>(std::sin(turn))};
}

int CPoint::angle(const CPoint& a, const CPoint& b)
{
    return wholeAngle(std::abs(a.cross(b)), a.dot(b));
}

void CPoint::add(const CPoint& a, const CPoint& b, CPoint* out)
{
    if (expect(out != nullptr))
        *out = a + b;
}

void CPoint::subtract(const CPoint& a, const CPoint& b, CPoint* out)
{
    if (expect(out != nullptr))
        *out = a - b;
}

void CPoint::clamp(const CPoint& v, const CPoint& min, const CPoint& max, CPoint* out)
{
    CPoint clamped = v;
    clamped.clamp(min, max);
    if (expect(out != nullptr))
        *out = clamped;
}

bool CPoint::isLineIntersect(const CPoint& a, const CPoint& b, const CPoint& c, const CPoint& d, int* s, int* t)
{
    // With A(0, 0), B(1, 0), C(3, 0) and D(3, 1) the denominator is 1, s is 3 and t is 0: the
    // lines meet at (3, 0). On a zero denominator `s` and `t` are left unwritten.
    const int denominator = crossProduct2Vector(a, b, c, d);
    if (denominator == 0)
        return false;
    writeTo(s, crossProduct2Vector(c, d, c, a) / denominator);
    writeTo(t, crossProduct2Vector(a, b, c, a) / denominator);
    return true;
}

bool CPoint::isLineParallel(const CPoint& a, const CPoint& b, const CPoint& c, const CPoint& d)
{
    return haveOneDirection(a, b, c, d) && crossProduct2Vector(c, d, c, a) != 0;
}

bool CPoint::isLineOverlap(const CPoint& a, const CPoint& b, const CPoint& c, const CPoint& d)
{
    return haveOneDirection(a, b, c, d) && crossProduct2Vector(c, d, c, a) == 0;
}

bool CPoint::isSegmentOverlap(const CPoint& a, const CPoint& b, const CPoint& c, const CPoint& d, CPoint* start,
                              CPoint* end)
{
    // The x range is written before y is tested, so `start` and `end` count only after a true
    // result.
    return isLineOverlap(a, b, c, d) &&
           isOneDimensionSegmentOverlap(a.x, b.x, c.x, d.x, start ? &start->x : nullptr, end ? &end->x : nullptr) &&
           isOneDimensionSegmentOverlap(a.y, b.y, c.y, d.y, start ? &start->y : nullptr, end ? &end->y : nullptr);
}

bool CPoint::isSegmentIntersect(const CPoint& a, const CPoint& b, const CPoint& c, const CPoint& d)
{
    int s = 0;
    int t = 0;
    return isLineIntersect(a, b, c, d, &s, &t) && s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

CPoint CPoint::getIntersectPoint(const CPoint& a, const CPoint& b, const CPoint& c, const CPoint& d)
{
    int s = 0;
    if (!isLineIntersect(a, b, c, d, &s))
        return ZERO;
    return {a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s};
}

int crossProduct2Vector(const CPoint& a, const CPoint& b, const CPoint& c, const CPoint& d)
{
    // The result fits an int as long as no component of either difference is beyond 32767 in size.
    return (b - a).cross(d - c);
}

bool isOneDimensionSegmentOverlap(int a1, int a2, int b1, int b2, int* start, int* end)
{
    // Sorts the ends of each interval first. Touching is enough: 1 to 3 and 5 to 3 share 3 to 3.
    const int from = std::max(std::min(a1, a2), std::min(b1, b2));
    const int to = std::min(std::max(a1, a2), std::max(b1, b2));
    if (from > to)
        return false;
    writeTo(start, from);
    writeTo(end, to);
    return true;
}

} // namespace quillo
