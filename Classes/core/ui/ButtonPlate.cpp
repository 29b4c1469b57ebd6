#include "core/ui/ButtonPlate.h"

#include "core/ui/Palette.h"

#include <algorithm>

namespace quillo {

ButtonPlate::ButtonPlate(Size size, const ButtonTone& tone, bool pressed) : m_tone(tone), m_pressed(pressed)
{
    resize(size);
}

void ButtonPlate::resize(Size size)
{
    setContentSize(size);
    clearShapes();
    // Each strip under the face is only as tall as the face's corners need: where its own corners turn in, the face's
    // straight sides cover it.
    constexpr float Strip = Light + 2 * Corner;
    const float top = size.height - (m_pressed ? Lip : 0);
    const float bottom = m_pressed ? 0 : Lip;
    if (!m_pressed)
        addStrip(0, std::min(Lip + 2 * Corner, top - Lip), m_tone.lip);
    addStrip(std::max(bottom, top - Strip), top, m_pressed ? m_tone.face : m_tone.light);
    addStrip(bottom, top - Light, m_pressed ? m_tone.pressed : m_tone.face);
}

Color inkOn(const ButtonTone& tone)
{
    return tone.face == tone::Green.face ? palette::DarkGreen : colors::White;
}

void ButtonPlate::addStrip(float bottom, float top, Color color)
{
    addShape({{0, bottom}, {getContentSize().width, top - bottom}}, Corner, color);
}

} // namespace quillo
