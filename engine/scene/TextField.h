#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Font.h"

#include <string>

namespace engine {

class DrawNode;
class Label;

/// One line of typed text with a caret, centred in the content and anchored at the centre. The content is also the
/// area that takes taps. It attaches to the keyboard on a tap, and detaches on Enter, on the back key or on a tap
/// elsewhere, which still reaches what it hit. Removing the field frees the keyboard without an event.
class TextField : public Node {
public:
    enum class Event { Attached, Detached, Inserted, DeletedBackward };
    using Listener = std::function<void(TextField& field, Event event)>;

    /// The placeholder shows while the text is empty. Text too wide for `size` is set smaller.
    TextField(std::string_view placeholder, Font font, Size size);

    const std::string& getString() const;
    void setPlaceholder(std::string_view placeholder);
    void setTextColor(Color color);
    void setPlaceholderColor(Color color);
    /// In code points; 0 is unlimited. Typing that goes past it ends the text at the last whole letter before the
    /// limit, so that no letter is cut, and then takes nothing more until a deletion or the next attachment.
    void setMaxLength(int length);
    /// Hears only real changes.
    void setListener(Listener listener);

    bool isAttached() const;
    void attachKeyboard();
    void detachKeyboard();
    /// Appends the UTF-8 text, leaving out control characters, as far as the length allows.
    void insertText(std::string_view text);
    /// Deletes the last code point.
    void deleteBackward();

    bool onTouchBegan(const Touch& touch) override;

protected:
    void onLeaveScene() override;

private:
    void report(Event event);
    void refresh();

    std::string m_text;
    std::string m_placeholder;
    Color m_textColor = colors::White;
    Color m_placeholderColor = colors::Gray;
    int m_maxLength = 0;
    bool m_isFull = false; ///< Typing went past the length.
    Listener m_listener;
    Label* m_label = nullptr;
    DrawNode* m_caret = nullptr;
};

} // namespace engine
