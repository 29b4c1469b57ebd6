#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {

/// The one finger, or the left mouse button.
struct Touch {
    Vec2 location; ///< In the design area; Node::toNodeSpace() takes it further.
};

enum class Key { Back, Enter, Backspace };

/// What a platform reports between two steps.
struct InputEvent {
    enum class Kind {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,
        KeyPressed,
        KeyReleased,
        Text,       ///< Composed UTF-8 text.
        Exposed,    ///< The window's picture was lost or resized and has to be drawn again.
        Background, ///< Minimised.
        Foreground, ///< Restored.
        Quit,       ///< The window was closed, or the process told to end.
    };

    Kind kind = Kind::Exposed;
    Vec2 location = {}; ///< In the design area.
    Key key = Key::Back;
    std::string text = {};
};

} // namespace engine
