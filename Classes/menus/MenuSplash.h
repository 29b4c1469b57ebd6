#pragma once

#include "core/Prelude.h"

namespace quillo {

/// A curtain with the looks of the splash, which slides down off the first main menu after a launch. While it is up it
/// takes every touch, so that nothing it hides can be pressed.
class MenuSplash final : public Node {
public:
    /// `onGone` is called once, at the end of the slide, and is to remove the curtain.
    explicit MenuSplash(Callback onGone);

    bool onTouchBegan(const Touch& touch) override;
};

} // namespace quillo
