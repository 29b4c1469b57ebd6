#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Font.h"

#include <string>

namespace engine {

/// One line of typed text with a caret, centred in the content and anchored at the centre. The content is also the
/// area that takes taps. It attaches to the keyboard on a tap, and detaches on Enter or on a tap elsewhere, which still
/// reaches what it hit.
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
    /// In code points; 0 is unlimited.
    void setMaxLength(int length);
    /// Hears only real changes.
    void setListener(Listener listener);

    bool isAttached() const;
    void attachKeyboard();
    void detachKeyboard();
};

} // namespace engine
