/*
 * Fills the content rectangle with one colour or with a gradient, tinted by the state that is
 * passed down.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/base/ColorMath.h"
#include "engine/render/Canvas.h"

namespace engine {

// The colour is kept only as the node's tint and opacity, so draw() finds it in state.color.
ColorLayer::ColorLayer(Color color)
{
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

void ColorLayer::draw(Canvas& canvas, const DrawState& state)
{
    canvas.fill({.toWorld = state.toWorld, .rect = {{}, getContentSize()}, .color = state.color});
}

GradientLayer::GradientLayer(Color top, Color bottom) : m_top(top), m_bottom(bottom) {}

// Both ends are multiplied by the tint, so fading the node fades the whole gradient.
void GradientLayer::draw(Canvas& canvas, const DrawState& state)
{
    canvas.fill({.toWorld = state.toWorld,
                 .rect = {{}, getContentSize()},
                 .color = m_top * state.color,
                 .gradient = true,
                 .bottomColor = m_bottom * state.color});
}

} // namespace engine
