#pragma once

#include "board/Tutorial.h"

namespace quillo {

/// Two curtains that leave only the answer row clear.
class TutorialClue final : public Tutorial {
public:
    /// `onShown` is called once the curtains are in.
    explicit TutorialClue(Callback onShown);

    void AnimateAlphaSprite(Callback onGone) override;

private:
    struct Slider {
        Node* node = nullptr;
        Vec2 wayOut; ///< From its resting place to where it is off the screen.
    };

    /// Takes a node that stands in its resting place off the screen, and has it slide back.
    static Slider slideIn(Node* node, float wayOut);

    std::vector<Slider> m_sliders;
};

} // namespace quillo
