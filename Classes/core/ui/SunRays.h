#pragma once

#include "core/Prelude.h"

namespace quillo {

/// The slowly turning rays behind a celebration, centred on the node's position.
class SunRays final : public Node {
public:
    /// `size` is what they start at; 1 fills the screen.
    explicit SunRays(float size = 0);

    /// Springs to full size in a second, after the delay.
    void grow(float delay = 0);
    /// Back to nothing in half a second.
    void shrink();

private:
    Sprite* m_pSunRays = nullptr;
};

} // namespace quillo
