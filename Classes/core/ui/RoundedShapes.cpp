/*
 * Collects coloured rectangles, rounded or plain, and fills them in order when the node is drawn.
 * Outlines come from one table shared by all nodes, while each node keeps its own list of shapes
 * and colours. A large plate is split into overlapping pieces, and drawing a translucent node as a
 * group hides those overlaps.
 */
#include "core/ui/RoundedShapes.h"

#include "engine/base/ColorMath.h"
#include "engine/render/Canvas.h"
#include "engine/render/Outline.h"

#include <algorithm>
#include <array>
#include <map>

namespace quillo {

void RoundedShapes::addShape(const Rect& rect, float corner, Color color)
{
    // Keyed by the exact origin, size and corner; the colour is left out, so panels of different
    // colours share an outline. Entries stay until the program ends, so a size animated through
    // many values would add one for each.
    static std::map<std::array<float, 5>, std::shared_ptr<const engine::Outline>> known;
    std::shared_ptr<const engine::Outline>& outline =
        known[{rect.origin.x, rect.origin.y, rect.size.width, rect.size.height, corner}];
    if (!outline) {
        outline = std::make_shared<const engine::Outline>(corner > 0 ? engine::Outline::roundedRectangle(rect, corner)
                                                                     : engine::Outline::rectangle(rect));
    }
    m_shapes.push_back({.outline = outline, .box = {}, .color = color});
    noteChange();
}

// The pieces overlap, so `color` itself must be opaque; the group in draw() evens out only the
// node's own opacity.
void RoundedShapes::addPlate(const Rect& rect, float corner, Color color, bool roundBottom)
{
    // A thin strip along each side keeps the sides' edges as smooth as the ends', where the box's lie on whole pixels.
    constexpr float Side = 2;
    const float end = 2 * corner;
    // With a corner of 20, a plate under 44 wide, or under 80 high (40 with a square bottom), has
    // no room for the pieces and becomes one shape. For a square bottom, a plain strip then fills
    // in the lower corners.
    if (rect.size.height < (roundBottom ? 2 : 1) * end || rect.size.width < end + 2 * Side) {
        addShape(rect, corner, color);
        if (!roundBottom)
            addShape({rect.origin, {rect.size.width, std::min(corner, rect.size.height)}}, 0, color);
        return;
    }
    const float low = roundBottom ? rect.bottom() + corner : rect.bottom();
    const float high = rect.top() - corner;
    // Each end is two corners high, but the middle starts one corner in, covering the end's inner
    // rounding. For a plate 100 high with a corner of 20, the ends span 0 to 40 and 60 to 100, the
    // middle 20 to 80.
    addShape({{rect.left(), rect.top() - end}, {rect.size.width, end}}, corner, color);
    if (roundBottom)
        addShape({rect.origin, {rect.size.width, end}}, corner, color);
    addShape({{rect.left(), low}, {Side, high - low}}, 0, color);
    addShape({{rect.right() - Side, low}, {Side, high - low}}, 0, color);
    m_shapes.push_back({.outline = nullptr,
                        .box = {{rect.left() + Side, low}, {rect.size.width - 2 * Side, high - low}},
                        .color = color});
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
    // The group carries the opacity for all shapes, so the tint is made opaque; otherwise it would
    // count twice.
    if (translucent) {
        canvas.beginGroup(tint.a);
        tint.a = 255;
    }
    for (const Shape& shape : m_shapes) {
        canvas.fill(
            {.toWorld = state.toWorld, .rect = shape.box, .outline = shape.outline, .color = shape.color * tint});
    }
    if (translucent)
        canvas.endGroup();
}

} // namespace quillo
