#include "core/ui/ButtonPlate.h"

#include "engine/base/ColorMath.h"
#include "engine/render/Canvas.h"
#include "engine/render/Outline.h"

#include <algorithm>
#include <array>
#include <map>

namespace quillo {

ButtonPlate::ButtonPlate(Size size, const ButtonTone& tone, bool pressed) : m_tone(tone), m_pressed(pressed)
{
    resize(size);
}

void ButtonPlate::resize(Size size)
{
    setContentSize(size);
    m_shapes.clear();
    // Each strip under the face is only as tall as the face's corners need: where its own corners turn in, the face's
    // straight sides cover it.
    constexpr float Strip = Light + 2 * Corner;
    const float top = size.height - (m_pressed ? Lip : 0);
    const float bottom = m_pressed ? 0 : Lip;
    if (!m_pressed)
        addShape(0, std::min(Lip + 2 * Corner, top - Lip), m_tone.lip);
    addShape(std::max(bottom, top - Strip), top, m_pressed ? m_tone.face : m_tone.light);
    addShape(bottom, top - Light, m_pressed ? m_tone.pressed : m_tone.face);
}

void ButtonPlate::addShape(float bottom, float top, Color color)
{
    // Buttons of one size share their shapes, so that the renderer knows them again on the next screen and keeps
    // their pixels.
    static std::map<std::array<float, 3>, std::shared_ptr<const engine::Outline>> known;
    const float width = getContentSize().width;
    std::shared_ptr<const engine::Outline>& outline = known[{width, bottom, top}];
    if (!outline) {
        outline = std::make_shared<const engine::Outline>(
            engine::Outline::roundedRectangle({{0, bottom}, {width, top - bottom}}, Corner));
    }
    m_shapes.push_back({outline, color});
}

void ButtonPlate::draw(Canvas& canvas, const DrawState& state)
{
    // The shapes overlap: a translucent plate is drawn whole and then laid over what is under it, or the lip would show
    // through the face.
    const bool translucent = state.color.a < 255;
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
