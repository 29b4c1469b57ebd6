#pragma once

#include "engine/base/Geometry.h"

#include <span>
#include <vector>

namespace engine {

/// A filled shape made of closed polygons. One that runs the other way round inside another is a hole.
class Outline {
public:
    struct Edge {
        Vec2 from;
        Vec2 to;
    };

    static Outline rectangle(const Rect& rect);
    static Outline roundedRectangle(const Rect& rect, float cornerRadius);
    /// A line with round ends that reaches `radius` to either side.
    static Outline segment(Vec2 from, Vec2 to, float radius);
    /// What a ray from the centre of `rect` covers of it in `share` of a turn, clockwise from the top.
    static Outline sweep(const Rect& rect, float share);

    void addPolygon(std::span<const Vec2> corners);
    void add(const Outline& other, const Transform& transform);

    const std::vector<Edge>& edges() const { return m_edges; }
    bool isEmpty() const { return m_edges.empty(); }
    Rect bounds() const { return {m_low, {m_high.x - m_low.x, m_high.y - m_low.y}}; }

private:
    void addEdge(Vec2 from, Vec2 to);

    std::vector<Edge> m_edges;
    Vec2 m_low;
    Vec2 m_high;
};

} // namespace engine
