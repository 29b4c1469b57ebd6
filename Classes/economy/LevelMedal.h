#pragma once

#include "core/Prelude.h"

namespace engine {
class ProgressTimer;
}

namespace quillo {

class SunRays;

/// The middle of the level-up celebration, centred on the node's position: the old level on a star, which shrinks and
/// comes back as the new one under a firework and sun rays, while a ring fills around it.
class LevelMedal final : public Node {
public:
    static constexpr Color Yellow{252, 213, 40};

    explicit LevelMedal(int newLevel);

    /// Calls back after three seconds, when the new level stands.
    void celebrate(Callback onDone);
    /// Everything goes in half a second.
    void shrink();

private:
    void UpdateLevelCount();
    void doParticleEffect();
    static void playLevelUpSound();

    int m_newLevel = 0;
    SunRays* m_pSunRays = nullptr;
    Sprite* m_pStar = nullptr;
    Label* m_pLevelLabel = nullptr;
    Sprite* m_pLevelCircle = nullptr;
    ProgressTimer* m_pLevelProgress = nullptr;
};

} // namespace quillo
