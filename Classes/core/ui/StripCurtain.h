#pragma once

#include "core/Prelude.h"

namespace quillo {

/// The ground of a full-screen celebration: dark diagonal strips that sweep in from both sides as soon as the curtain
/// is on screen. It places itself in the middle of the design area.
class StripCurtain final : public Node {
public:
    StripCurtain();

    /// Waits half a second for the celebration to clear, and sends each strip back the way it came.
    void sweepOut(Callback onGone);

private:
    void stripAnimationCallback();

    int m_iStripCount = 0; ///< Strips that have left.
    Callback m_onGone;
};

} // namespace quillo
