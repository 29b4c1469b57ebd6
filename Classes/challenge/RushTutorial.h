#pragma once

#include "core/Prelude.h"

namespace quillo {

class RushHudLayer;

/// An overlay that explains the challenge, and goes at a tap. Add it to its owner at (0, 0). No screen shows it yet.
class RushTutorial final : public Node {
public:
    /// By which the owner finds it.
    static constexpr int Tag = 100;

    explicit RushTutorial(RushHudLayer& owner);

    /// Fades out, and then has the owner remove it.
    void AnimateAlphaSprite();

private:
    RushHudLayer& m_owner;
    Sprite* m_dim = nullptr;
    Label* m_text = nullptr;
};

} // namespace quillo
