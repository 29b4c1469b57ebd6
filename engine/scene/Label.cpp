/*
 * Lays text out at once whenever something that shapes it changes, and draws the finished layout
 * over its shadow. The setters for such properties end in layOut(), which rebuilds the layout,
 * shrinks it to the room and sets the content size. textOrigin() then places the layout for
 * drawing, the baseline and the ink box alike, so these agree.
 */
#include "engine/scene/Label.h"

#include "engine/base/ColorMath.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Invalid text is logged but still used as it is.
std::string checked(std::string_view text)
{
    if (!TextLayout::isValid(text))
        logError("A label's text is not valid UTF-8: %.*s", static_cast<int>(text.size()), text.data());
    return std::string(text);
}

} // namespace

Label::Label(std::string_view text, Font font, Size box, TextAlign align)
    : m_text(checked(text)), m_font(std::move(font)), m_box(box), m_align(align)
{
    setAnchorPoint({0.5f, 0.5f});
    layOut();
}

const std::string& Label::getString() const
{
    return m_text;
}

void Label::setString(std::string_view text)
{
    // Compared before the check, so setting the same invalid text again does not log it again.
    if (text != m_text)
        change(m_text, checked(text));
}

const Font& Label::getFont() const
{
    return m_font;
}

float Label::getShownFontSize() const
{
    return m_shownFontSize;
}

void Label::setFontSize(float size)
{
    change(m_font.size, size);
}

void Label::setBox(Size box)
{
    change(m_box, box);
}

void Label::setAlignment(TextAlign align)
{
    change(m_align, align);
}

void Label::enableShadow(Color color, Vec2 offset)
{
    m_shadowColor = color;
    m_shadowOffset = offset;
    // A shadow alters neither the layout nor the content size, so nothing is laid out anew.
    noteChange();
}

void Label::shrinkToFit(Size room)
{
    change(m_room, std::optional(room));
}

void Label::setCentredOnInk(bool centred)
{
    m_centredOnInk = centred;
    layOut();
}

void Label::setBaselineDrop(std::optional<float> drop)
{
    change(m_baselineDrop, drop);
}

float Label::getBaseline() const
{
    return textOrigin().y + m_layout.baseline();
}

Rect Label::getInkBox() const
{
    const Rect ink = m_layout.inkBox();
    return {ink.origin + textOrigin(), ink.size};
}

int Label::countMissingGlyphs() const
{
    return m_layout.missingGlyphs();
}

void Label::draw(Canvas& canvas, const DrawState& state)
{
    const Vec2 origin = textOrigin();
    // Drawn first, so that the text covers it. White with the state's alpha passes on the fading
    // but not the label's tint.
    m_layout.draw(canvas, state.toWorld * Transform::translation(origin + m_shadowOffset),
                  m_shadowColor * Color(255, 255, 255, state.color.a));
    m_layout.draw(canvas, state.toWorld * Transform::translation(origin), state.color);
}

template <class T>
void Label::change(T& property, T value)
{
    if (property == value)
        return;
    property = std::move(value);
    layOut();
}

void Label::layOut()
{
    noteChange();
    constexpr float ShrinkStep = 0.96f;
    constexpr float SmallestShare = 0.2f;
    Font font = m_font;
    m_layout = TextLayout(m_text, font, m_box.width, m_align);
    // Each layout starts from the full font size, so shorter text grows back. A size of 50 goes to
    // 48, then 46.08, until the text fits or the size is no longer above 10, where it may still be
    // too large.
    while (!fitsRoom() && font.size > m_font.size * SmallestShare) {
        font.size *= ShrinkStep;
        m_layout = TextLayout(m_text, font, m_box.width, m_align);
    }
    m_shownFontSize = font.size;

    const Size text = m_layout.size();
    setContentSize({m_box.width > 0 ? m_box.width : text.width, m_box.height > 0 ? m_box.height : text.height});
}

bool Label::fitsRoom() const
{
    const auto fits = [](float length, float room) { return room <= 0 || length <= room; };
    const Size text = m_centredOnInk || m_baselineDrop ? m_layout.inkBox().size : m_layout.size();
    return !m_room ||
           (fits(text.width, m_room->width) && fits(text.height, m_room->height) && !m_layout.breaksInsideWord());
}

Vec2 Label::textOrigin() const
{
    const Size content = getContentSize();
    // The drop takes precedence over centring on the ink. Adding the layout's baseline back to
    // this origin leaves the centre less the drop: in content 40 high with a drop of 6, the
    // baseline runs at 14 for any font size.
    if (m_baselineDrop)
        return {content.centre().x - m_layout.inkBox().centre().x,
                content.centre().y - *m_baselineDrop - m_layout.baseline()};
    if (m_centredOnInk)
        return content.centre() - m_layout.inkBox().centre();
    const Size text = m_layout.size();
    // Text taller than the content gets a negative y and so overhangs equally above and below.
    return {(content.width - text.width) * shareOfSlack(m_align), (content.height - text.height) / 2};
}

} // namespace engine
