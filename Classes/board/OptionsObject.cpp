/*
 * Shows one letter tile and remembers whether its letter is in use. Pressing only swells the glow;
 * using the tile pops glow and letter down to nothing, and freeing it pops them back to their
 * resting scales.
 */
#include "board/OptionsObject.h"

#include "core/ui/Layout.h"

#include <cmath>

namespace quillo {

namespace {

constexpr Vec2 Well{0, 10};
constexpr float GlowScale = 2.5;
constexpr float GlowPeak = 2.7;
constexpr float LabelPeak = 1.2;

// Swells to the peak in 0.08 s and goes on to the end scale in 0.05 s. An end of 0 makes the part
// vanish.
Action pop(float peak, float end)
{
    return act::sequence({act::scaleTo(0.08, peak), act::scaleTo(0.05, end)});
}

} // namespace

OptionsObject::OptionsObject(const std::string& letter, int index)
    : LetterTile("OptionTile.png", 88, {118, 92}), m_iIndex(index)
{
    placeLetter(Well);
    m_pGlow->place({.scale = GlowScale, .rotation = -45});
    m_pLabel->setString(letter);
}

float OptionsObject::reachOf(Vec2 point) const
{
    // The picture's diamond with the lip under it.
    constexpr Vec2 Middle{0, 4};
    constexpr float HalfDiagonal = 130;

    // The point is taken into the tile's own space first. The sum of both distances makes the edge
    // a diamond: an offset of (65, 65) gives 1, just as (130, 0) does, while (130, 130) gives 2.
    const Vec2 offset = getTransformToParent().inverse().apply(point) - centreOf(*this) - Middle;
    return (std::abs(offset.x) + std::abs(offset.y)) / HalfDiagonal;
}

void OptionsObject::setOptionGridTouched()
{
    // A tile that is already used does not play its animation again.
    if (!std::exchange(m_bUsed, true))
        scaleDownanimationForLetterRemove();
}

void OptionsObject::setOptionGridTouchRemoved()
{
    m_bUsed = false;
    scaleUpanimationForLetterAdd();
}

void OptionsObject::setOptionGridTouchedonBegan()
{
    if (!m_bUsed)
        m_pGlow->setScale(GlowPeak);
}

void OptionsObject::setOptionGridTouchBeganRemoved()
{
    m_pGlow->setScale(GlowScale);
}

void OptionsObject::scaleUpanimationForStart(float delay)
{
    appear(delay, {1.2, 1}, 1);
}

void OptionsObject::scaleDownanimationForLetterRemove()
{
    // The press may have left the glow at its peak, so both parts go back to their resting scales
    // before they pop away.
    m_pGlow->setScale(GlowScale);
    m_pLabel->setScale(1);
    animateLetterAway(pop(GlowPeak, 0), pop(LabelPeak, 0));
}

void OptionsObject::scaleUpanimationForLetterAdd()
{
    // Both start from nothing, so that the pop is seen to grow.
    m_pGlow->setScale(0);
    m_pLabel->setScale(0);
    setTileLetterFilledAndVisible();
    animateLetter(pop(GlowPeak, GlowScale), pop(LabelPeak, 1));
}

void OptionsObject::scaleUpTileForRightAnswer()
{
    runAction(act::sequence({act::delay(0.38), burst(0.1, 0.25)}));
}

} // namespace quillo
