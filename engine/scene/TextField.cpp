/*
 * Edits a line of text and shows it, or its placeholder, with a blinking caret. Whether the field
 * is attached is not stored here but asked of the input router, which knows one keyboard owner.
 * Attaching, detaching and edits go through report(), which lays out label and caret with
 * refresh() before it calls the listener, so the listener sees the field up to date.
 */
#include "engine/scene/TextField.h"

#include "engine/actions/Actions.h"
#include "engine/scene/CallbackScope.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Stage.h"
#include "engine/text/Letters.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

constexpr float CaretRadius = 1;
constexpr float CaretGap = 3;
constexpr float BlinkSeconds = 0.5F;

bool startsCodePoint(char byte)
{
    // UTF-8 continuation bytes have the form 10xxxxxx, so any other byte opens a code point.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool isControl(char byte)
{
    // Without the cast, bytes of non-ASCII letters would be negative where char is signed, and
    // would count as controls.
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

} // namespace

TextField::TextField(std::string_view placeholder, Font font, Size size) : m_placeholder(placeholder)
{
    setAnchorPoint({0.5, 0.5});
    setContentSize(size);
    setTouchEnabled(true);

    m_caret = addChild(make<DrawNode>(), {.visible = false, .z = 1});
    m_caret->drawSegment({0, -font.size / 2}, {0, font.size / 2}, CaretRadius, colors::White);
    m_label = addChild(make<Label>("", std::move(font)));
    m_label->shrinkToFit(size);
    // This has to come last, since it uses both children.
    refresh();
}

const std::string& TextField::getString() const
{
    return m_text;
}

void TextField::setPlaceholder(std::string_view placeholder)
{
    m_placeholder = placeholder;
    refresh();
}

void TextField::setTextColor(Color color)
{
    m_textColor = color;
    refresh();
}

void TextField::setPlaceholderColor(Color color)
{
    m_placeholderColor = color;
    refresh();
}

void TextField::setMaxLength(int length)
{
    m_maxLength = length;
}

void TextField::setListener(Listener listener)
{
    m_listener = std::move(listener);
}

bool TextField::isAttached() const
{
    return stage().input.keyboardOwner() == this;
}

void TextField::attachKeyboard()
{
    if (isAttached())
        return;
    const CallbackScope scope(*this);
    // The old owner lets go first, so its listener hears Detached before this field's hears
    // Attached.
    if (TextField* other = stage().input.keyboardOwner())
        other->detachKeyboard();
    stage().input.setKeyboardOwner(this);
    m_isFull = false;
    report(Event::Attached);
}

void TextField::detachKeyboard()
{
    if (!isAttached())
        return;
    // Cleared before the report, so that refresh() hides the caret and the listener finds the
    // field detached.
    stage().input.setKeyboardOwner(nullptr);
    report(Event::Detached);
}

void TextField::insertText(std::string_view text)
{
    if (m_isFull)
        return;
    std::string typed = m_text;
    std::ranges::copy_if(text, std::back_inserter(typed), [](char byte) { return !isControl(byte); });
    const auto length = static_cast<std::size_t>(std::ranges::count_if(typed, startsCodePoint));
    if (m_maxLength > 0 && length > static_cast<std::size_t>(m_maxLength)) {
        // What was typed past the limit decides where the last whole letter ends, as in a conjunct or an emoji family.
        typed.resize(wholeLettersWithin(typed, m_maxLength));
        m_isFull = true;
    }
    // Input of nothing but control characters leaves the text as it was and is not reported.
    if (typed != m_text) {
        m_text = std::move(typed);
        report(Event::Inserted);
    }
}

void TextField::deleteBackward()
{
    if (m_text.empty())
        return;
    // Strips continuation bytes until the lead byte is last, which the pop after the loop takes: a
    // two-byte letter loses one byte here and one there. The size check leaves a byte for that pop
    // even if the text is malformed.
    while (m_text.size() > 1 && !startsCodePoint(m_text.back()))
        m_text.pop_back();
    m_text.pop_back();
    m_isFull = false;
    report(Event::DeletedBackward);
}

bool TextField::onTouchBegan(const Touch& touch)
{
    if (!isShown() || !covers(touch.location))
        return false;
    attachKeyboard();
    return true;
}

void TextField::onLeaveScene()
{
    // No refresh() runs on this path, so the caret is hidden directly.
    m_caret->setVisible(false);
}

void TextField::report(Event event)
{
    refresh();
    // Calls a copy, so that a listener may replace itself through setListener() without destroying
    // the function that is running.
    if (const Listener listener = m_listener) {
        const CallbackScope scope(*this);
        listener(*this, event);
    }
}

void TextField::refresh()
{
    const bool empty = m_text.empty();
    m_label->setString(empty ? m_placeholder : m_text);
    m_label->place({.at = getContentSize().centre(), .tint = empty ? m_placeholderColor : m_textColor});

    // Measured only after the label has its string and place. With a box from 80 to 120 the caret
    // stands at 123 after typed text, or at 77 before a placeholder.
    const Rect text = m_label->getBoundingBox();
    const float caretX = empty ? text.left() - CaretGap : text.right() + CaretGap;
    m_caret->place({.at = {caretX, text.centre().y}, .tint = m_textColor, .visible = isAttached()});
    // Ends the previous blink, or the toggles would pile up with each refresh. The new one starts
    // from a visible caret, so it stays lit for the first half second after a keystroke.
    m_caret->stopAllActions();
    if (isAttached()) {
        const auto blink = [this] { m_caret->setVisible(!m_caret->isVisible()); };
        m_caret->runAction(act::repeatForever(act::after(BlinkSeconds, blink)));
    }
}

} // namespace engine
