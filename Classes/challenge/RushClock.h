#pragma once

#include "core/Prelude.h"

namespace engine {
class ProgressTimer;
}

namespace quillo {

/// The run's time in whole seconds, which it takes from the session and hands back to it. Its dial is transparent:
/// the player watches the life gauge, and it is the gauge that ends a run.
class RushClock final : public Node {
public:
    RushClock();

    /// A second of play has gone.
    void tick();
    /// A solve's bonus, which never takes the clock past a full gauge.
    void addBonus(float seconds);
    /// A revive's seconds, which have no cap.
    void extend(float seconds);
    /// Ends the dial's animations.
    void halt();

private:
    float elapsedPercentage() const;
    void moveRing(float seconds);
    void UpdateTimer();
    void saveToSession() const;

    float m_remaining = 0;
    float m_total = 0;
    Sprite* m_back = nullptr;
    Label* m_text = nullptr;
    Sprite* m_fill = nullptr;
    ProgressTimer* m_ring = nullptr;
};

} // namespace quillo
