/*
 * Draws a picture cut down to a percentage, as a bar by narrowing the filled rectangle or as a
 * sweep by clipping it to an outline. The setters only store clamped values, and draw() works out
 * the geometry from them. The outline is built at the first draw that needs it and dropped when
 * the percentage changes.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Outline.h"

namespace engine {

ProgressTimer::ProgressTimer(std::string_view image, Type type) : m_image(Image::named(image)), m_type(type)
{
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(m_image->size());
}

float ProgressTimer::getPercentage() const
{
    return m_percentage;
}

void ProgressTimer::setPercentage(float percentage)
{
    // NaN fails the comparison, so it ends up as 0.
    const float clamped = percentage > 0 ? std::min(percentage, 100.0f) : 0;
    if (clamped != m_percentage)
        m_sweep.reset();
    change(m_percentage, clamped);
}

void ProgressTimer::setMidpoint(float x)
{
    change(m_midpoint, std::clamp(x, 0.0f, 1.0f));
}

void ProgressTimer::draw(Canvas& canvas, const DrawState& state)
{
    const Rect content{{}, m_image->size()};
    if (m_percentage == 0 || content.size == Size())
        return;

    const float share = m_percentage / 100;
    Fill fill{
        .toWorld = state.toWorld, .rect = content, .color = state.color, .image = m_image.get(), .imageRect = content};
    if (m_type == Type::Bar) {
        // At 25 % of a picture 200 wide with midpoint 0.5, the bar starts at 200 * 0.75 * 0.5 = 75
        // and is 50 wide.
        fill.rect.origin.x = content.size.width * (1 - share) * m_midpoint;
        fill.rect.size.width *= share;
    } else if (share < 1) {
        if (!m_sweep)
            m_sweep = std::make_shared<const Outline>(Outline::sweep(content, share));
        fill.outline = m_sweep;
    }
    canvas.fill(std::move(fill));
}

} // namespace engine
