#pragma once

#include "engine/actions/Timing.h"

namespace quillo {

/// Counts whole seconds from the length of the steps, and keeps the time itself, part-seconds and all.
class SecondTicker {
public:
    /// True when a second is full. However long the step, it is one second at most.
    bool advance(float dt)
    {
        m_played += dt;
        m_fSecondTimer += dt;
        if (!engine::hasReached(m_fSecondTimer, 1))
            return false;
        m_fSecondTimer = 0;
        return true;
    }

    /// Every step added up. A puzzle records this, not its whole seconds: each would fall short by up to a second, and
    /// a run of quick solves by a second a puzzle.
    float getPlayedTime() const { return static_cast<float>(m_played); }

private:
    float m_fSecondTimer = 0;
    double m_played = 0;
};

} // namespace quillo
