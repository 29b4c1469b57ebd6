#pragma once

#include "core/Prelude.h"

namespace quillo {

/// The slowly turning rays behind a celebration, centred on the node's position.
///
/// They are drawn as shapes over their light, which does not turn, so that a frame draws again only the thin parts
/// that their edges swept since the last one.
class SunRays final : public Node {
public:
    /// `size` is what they start at; 1 fills the screen. Unless told to wait, they start turning at once.
    explicit SunRays(float size = 0, bool turning = true);

    /// A whole turn every twelve seconds, for ever.
    void startTurning();
    /// Springs to full size in a second, after the delay.
    void grow(float delay = 0);
    /// Back to nothing in half a second.
    void shrink();
    /// What grows and shrinks, for an animation of its own.
    Node& picture() const;

private:
    Node* m_pSunRays = nullptr;
};

} // namespace quillo
