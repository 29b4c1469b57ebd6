/*
 * Collects shapes as outlines and fills them in the order in which they were added, so later ones
 * lie over earlier ones.
 */
#include "engine/scene/DrawNode.h"

#include "engine/base/ColorMath.h"
#include "engine/render/Canvas.h"
#include "engine/render/Outline.h"

namespace engine {

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color)
{
    // The outline is built once, here, and is const, so draw() can share it with the canvas each
    // time instead of building it again.
    m_shapes.push_back({std::make_shared<const Outline>(Outline::segment(from, to, radius)), color});
    noteChange();
}

void DrawNode::drawRoundedRect(const Rect& rect, float cornerRadius, Color color)
{
    m_shapes.push_back({std::make_shared<const Outline>(Outline::roundedRectangle(rect, cornerRadius)), color});
    noteChange();
}

void DrawNode::draw(Canvas& canvas, const DrawState& state)
{
    for (const Shape& shape : m_shapes)
        canvas.fill({.toWorld = state.toWorld, .outline = shape.outline, .color = shape.color * state.color});
}

} // namespace engine
