#pragma once

#include "core/Prelude.h"

namespace quillo {

class AvatarsLayer;

/// The search for an opponent: a round window with a reel of avatars behind it. It makes one of its two calls, once.
class PlayerMatchLayer final : public Node {
public:
    /// The middle of the window, in the node's own space.
    static constexpr Vec2 RingCentre{380, 542};

    PlayerMatchLayer(Callback onFound, Callback onNotFound);

    /// From now on the reel neither reports nor picks an opponent.
    void abandonSearch();

    // The reel's reports.
    void playerMatchHasDone();
    void playerNotAvailable();

private:
    Callback m_onFound;
    Callback m_onNotFound;
    AvatarsLayer* m_pReel = nullptr;
};

} // namespace quillo
