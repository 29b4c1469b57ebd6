#pragma once

#include "engine/actions/Timing.h"

namespace quillo {

/// Counts whole seconds from the length of the steps.
class SecondTicker {
public:
    /// True when a second is full. However long the step, it is one second at most.
    bool advance(float dt)
    {
        m_fSecondTimer += dt;
        if (!engine::hasReached(m_fSecondTimer, 1))
            return false;
        m_fSecondTimer = 0;
        return true;
    }

private:
    float m_fSecondTimer = 0;
};

} // namespace quillo
