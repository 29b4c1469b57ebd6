#include "core/ui/RoundedShapes.h"

#include "engine/base/ColorMath.h"
#include "engine/render/Canvas.h"
#include "engine/render/Outline.h"

#include <array>
#include <map>

namespace quillo {

void RoundedShapes::addShape(const Rect& rect, float corner, Color color)
{
    static std::map<std::array<float, 5>, std::shared_ptr<const engine::Outline>> known;
    std::shared_ptr<const engine::Outline>& outline =
        known[{rect.origin.x, rect.origin.y, rect.size.width, rect.size.height, corner}];
    if (!outline) {
        outline = std::make_shared<const engine::Outline>(corner > 0 ? engine::Outline::roundedRectangle(rect, corner)
                                                                     : engine::Outline::rectangle(rect));
    }
    m_shapes.push_back({outline, color});
    noteChange();
}

void RoundedShapes::clearShapes()
{
    m_shapes.clear();
    noteChange();
}

void RoundedShapes::draw(Canvas& canvas, const DrawState& state)
{
    // One shape needs no group of its own.
    const bool translucent = state.color.a < 255 && m_shapes.size() > 1;
    Color tint = state.color;
    if (translucent) {
        canvas.beginGroup(tint.a);
        tint.a = 255;
    }
    for (const Shape& shape : m_shapes)
        canvas.fill({.toWorld = state.toWorld, .outline = shape.outline, .color = shape.color * tint});
    if (translucent)
        canvas.endGroup();
}

} // namespace quillo
