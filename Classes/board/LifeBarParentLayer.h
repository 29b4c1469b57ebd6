#pragma once

#include "core/Prelude.h"

namespace quillo {

class LifeBarLayer;

/// The diamond behind the letter tiles that is the clock of the challenge and versus modes. It hands its level to the
/// next puzzle's gauge through the store. In the career it is never shown. Its position is the diamond's middle.
class LifeBarParentLayer final : public Node {
public:
    static constexpr float Full = 10.62;
    /// At this level and below, the gauge flashes.
    static constexpr float Low = 2;
    static constexpr float SecondsToEmpty = 20;

    LifeBarParentLayer();

    /// The level: Full down to 0, or one step below.
    float getSpritefill() const;
    /// One step of the drain. The career has none.
    void Lifeupdate(float dt);
    /// Ends the alert and refills.
    void setScaleAfterRevive();

    /// The first gauge of a run fills from empty; a later one grows by the stored bonus.
    void startingAnimationForLife();
    void animateForstartBorder();
    void animateForRightAnswer();
    void animateForWrongAnswer();

    /// Whether the point, in the parent's space, is so near the tiles that a miss there clears nothing.
    bool isOverGlow(Vec2 point) const;

private:
    void maskImage();
    /// On the fill and on the border.
    void runOnBoth(const Action& action);

    LifeBarLayer* m_pFill = nullptr;
    Sprite* m_pBorder = nullptr;
    Sprite* m_pGlow = nullptr;
    bool m_bAlertOn = false;
};

} // namespace quillo
