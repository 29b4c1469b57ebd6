#pragma once

#include "core/Prelude.h"

namespace quillo {

/// An overlay for a new player. It fades or slides in as soon as it is built.
class Tutorial : public Node {
public:
    /// The way out. `onGone` is called once nothing of the overlay is seen.
    virtual void AnimateAlphaSprite(Callback onGone) = 0;

protected:
    static constexpr float EntryDelay = 0.5;
    static constexpr float MoveSeconds = 0.5;
    static constexpr int ShadeOpacity = 230;

    /// A dark band across the screen, between two heights.
    Sprite* addShade(float bottom, float top);
    /// In the middle of the screen.
    Label* addMessage(std::string_view tag);
};

} // namespace quillo
