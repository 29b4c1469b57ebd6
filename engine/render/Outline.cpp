/*
 * Builds shapes as closed polygons, kept as a flat list of directed edges, with curves made of
 * short straight pieces. The builders gather corners for addPolygon(), which joins each to the
 * next, while add() brings in another outline's edges through a transform. Both end in addEdge(),
 * which also keeps the bounds.
 */
#include "engine/render/Outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float QuarterTurn = std::numbers::pi_v<float> / 2;

/// Appends a quarter of a circle, anticlockwise from `startAngle`.
void addQuarter(std::vector<Vec2>& corners, Vec2 centre, float radius, float startAngle)
{
    constexpr int Pieces = 12;
    // Both ends are included: 12 pieces give 13 corners.
    for (int i = 0; i <= Pieces; ++i) {
        const float angle = startAngle + QuarterTurn * static_cast<float>(i) / Pieces;
        corners.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
}

Outline polygon(std::span<const Vec2> corners)
{
    Outline outline;
    outline.addPolygon(corners);
    return outline;
}

} // namespace

Outline Outline::rectangle(const Rect& rect)
{
    return polygon(std::array<Vec2, 4>{
        {rect.origin, {rect.right(), rect.bottom()}, {rect.right(), rect.top()}, {rect.left(), rect.top()}}});
}

Outline Outline::roundedRectangle(const Rect& rect, float cornerRadius)
{
    // Capped at half the shorter side, so that the arcs cannot overlap: a 10 by 4 rectangle asked
    // for radius 3 gets 2.
    const float radius = std::min({cornerRadius, rect.size.width / 2, rect.size.height / 2});
    std::vector<Vec2> corners;
    addQuarter(corners, {rect.right() - radius, rect.top() - radius}, radius, 0);
    addQuarter(corners, {rect.left() + radius, rect.top() - radius}, radius, QuarterTurn);
    addQuarter(corners, {rect.left() + radius, rect.bottom() + radius}, radius, 2 * QuarterTurn);
    addQuarter(corners, {rect.right() - radius, rect.bottom() + radius}, radius, 3 * QuarterTurn);
    return polygon(corners);
}

Outline Outline::segment(Vec2 from, Vec2 to, float radius)
{
    // For two equal points this is 0, and the four quarters make a full circle.
    const float heading = std::atan2(to.y - from.y, to.x - from.x);
    std::vector<Vec2> corners;
    addQuarter(corners, to, radius, heading - QuarterTurn);
    addQuarter(corners, to, radius, heading);
    addQuarter(corners, from, radius, heading + QuarterTurn);
    addQuarter(corners, from, radius, heading + 2 * QuarterTurn);
    return polygon(corners);
}

Outline Outline::sweep(const Rect& rect, float share)
{
    // Goes clockwise from the top middle. Dividing by the larger component puts the ray's tip on
    // the border of a square: at 0.125 turns both are about 0.71, which gives the corner (1, 1).
    const auto onBorder = [&](float turns) {
        const Vec2 ray(std::sin(turns * 4 * QuarterTurn), std::cos(turns * 4 * QuarterTurn));
        const Vec2 unit = ray / std::max(std::abs(ray.x), std::abs(ray.y));
        return rect.centre() + Vec2(unit.x * rect.size.width / 2, unit.y * rect.size.height / 2);
    };

    std::vector<Vec2> corners{rect.centre(), onBorder(0)};
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        // Left out, a corner already passed would be cut off; a share of 0.5 takes in the first
        // two.
        if (corner < share)
            corners.push_back(onBorder(corner));
    }
    corners.push_back(onBorder(share));
    return polygon(corners);
}

void Outline::addPolygon(std::span<const Vec2> corners)
{
    for (std::size_t i = 0; i < corners.size(); ++i)
        addEdge(corners[i], corners[(i + 1) % corners.size()]);
}

void Outline::add(const Outline& other, const Transform& transform)
{
    for (const Edge& edge : other.m_edges)
        addEdge(transform.apply(edge.from), transform.apply(edge.to));
}

void Outline::addEdge(Vec2 from, Vec2 to)
{
    if (m_edges.empty())
        m_low = m_high = from;
    // The start alone is enough, as each corner of a closed polygon starts an edge.
    m_low = {std::min(m_low.x, from.x), std::min(m_low.y, from.y)};
    m_high = {std::max(m_high.x, from.x), std::max(m_high.y, from.y)};
    m_edges.push_back({from, to});
}

} // namespace engine
