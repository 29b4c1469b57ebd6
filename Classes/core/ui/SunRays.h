#pragma once

#include "core/Prelude.h"

namespace quillo {

/// The slowly turning rays behind a full-screen celebration, centred on the node's position. They start at size zero.
class SunRays final : public Node {
public:
    SunRays();

    /// Springs to full size in a second, after the delay.
    void grow(float delay = 0);
    /// Back to nothing in half a second.
    void shrink();

private:
    Sprite* m_pSunRays = nullptr;
};

} // namespace quillo
