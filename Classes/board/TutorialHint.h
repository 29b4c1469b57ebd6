#pragma once

#include "board/Tutorial.h"

namespace quillo {

/// Dims the screen and asks for a press of the hint button.
class TutorialHint final : public Tutorial {
public:
    /// `onShown` is called once it has faded in.
    explicit TutorialHint(Callback onShown);

    void AnimateAlphaSprite(Callback onGone) override;
};

} // namespace quillo
