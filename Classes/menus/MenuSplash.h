#pragma once

#include "core/Prelude.h"

namespace quillo {

/// A curtain with the looks of the splash, which slides down off the first main menu after a launch.
class MenuSplash final : public Node {
public:
    /// `onGone` is called once, at the end of the slide, and is to remove the curtain.
    explicit MenuSplash(Callback onGone);
};

} // namespace quillo
