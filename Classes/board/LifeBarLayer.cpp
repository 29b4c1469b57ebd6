/*
 * Draws the level as the square's vertical scale and carries it from puzzle to puzzle through the
 * store. The constructor settles the level to start from, and setInitialScale later animates the
 * growth from it.
 */
#include "board/LifeBarLayer.h"

#include "board/LifeBarParentLayer.h"
#include "core/ui/Kit.h"

#include <algorithm>

namespace quillo {

namespace {

constexpr float Full = LifeBarParentLayer::Full;

} // namespace

LifeBarLayer::LifeBarLayer(bool firstOfRun) : Sprite(image::Square)
{
    setAnchorPoint(edge::Bottom);
    setScaleX(Full);
    if (firstOfRun) {
        // Nothing shows yet, but the growth aims at Full whatever the bonus is, since the sum is
        // capped.
        m_fStartLevel = Full;
        setLevel(0);
        store().flush();
    } else {
        logInfo("\n COMING SECOND TIME\n");
        m_fStartLevel = store().getFloat(key::GaugeLevel);
        setScaleY(m_fStartLevel);
    }
}

void LifeBarLayer::setLevel(float level)
{
    setScaleY(level);
    store().setFloat(key::GaugeLevel, level);
}

void LifeBarLayer::setInitialScale()
{
    // The bonus is a share of a full gauge: a start level of 4 and a bonus of 0.25 give 4 + 2.655
    // = 6.655.
    growTo(std::min(m_fStartLevel + store().getFloat(key::GaugeBonus) * Full, Full));
}

void LifeBarLayer::setScaleAfterRevive()
{
    growTo(Full);
}

void LifeBarLayer::growTo(float level)
{
    PlayTransitionSound();
    // Only the scale changes here; the store learns the new level with the next setLevel.
    runAction(act::scaleTo(0.3, {Full, level}));
}

} // namespace quillo
