/*
 * Builds a tile as a picture with two children, a glow and a letter, and moves the two in step.
 * Placing, showing, hiding and animating go through shared helpers, so derived tiles supply just
 * the actions and timings. A new letter animation replaces the old one on both children.
 */
#include "board/LetterTile.h"

#include "core/ui/Labels.h"
#include "core/ui/Layout.h"
#include "core/ui/Panels.h"

namespace quillo {

namespace {

constexpr Color GlowColor{255, 178, 32};
constexpr float SnapRate = 0.2;

} // namespace

LetterTile::LetterTile(std::string_view image, float fontSize, Size room) : Sprite(image)
{
    setScale(0);
    m_pGlow = addChild(makePanel(GlowColor));
    m_pLabel = addChild(systemLabel("", {.size = fontSize, .fit = room}));
    m_pLabel->setCentredOnInk(true);
}

void LetterTile::placeLetter(Vec2 offset)
{
    m_pGlow->setPosition(centreOf(*this) + offset);
    m_pLabel->setPosition(m_pGlow->getPosition());
}

// Settles half a second after the delay ends: 0.2 seconds of growth, then 0.3 for the eased hold
// and shrink. With a delay of 1 the tile rests at 1.5 seconds.
void LetterTile::appear(float delay, Scale peak, Scale resting)
{
    runAction(act::sequence({
        act::delay(delay),
        act::scaleTo(0.2, upright(peak)),
        act::easeIn(act::sequence({act::delay(0.2), act::scaleTo(0.1, upright(resting))}), SnapRate),
    }));
}

void LetterTile::animateLetter(Action ofGlow, Action ofLabel)
{
    m_pGlow->stopAllActions();
    m_pLabel->stopAllActions();
    m_pGlow->runAction(std::move(ofGlow));
    m_pLabel->runAction(std::move(ofLabel));
}

void LetterTile::setTileLetterFilledAndVisible()
{
    m_pGlow->setVisible(true);
    m_pLabel->setVisible(true);
}

void LetterTile::setTileLetterEmptyAndInvisble()
{
    m_pGlow->setVisible(false);
    m_pLabel->setVisible(false);
}

// Hiding is tied to the end of the glow's action, so a longer letter action is cut short there. If
// a newer animation starts first, it stops this sequence and with it the pending hide, so a
// refilled tile stays visible.
void LetterTile::animateLetterAway(Action ofGlow, Action ofLabel)
{
    const Action hide = act::call(method(this, &LetterTile::setTileLetterEmptyAndInvisble));
    animateLetter(act::sequence({std::move(ofGlow), hide}), std::move(ofLabel));
}

// Scaling and fading run side by side. The fade takes 0.3 seconds whatever the arguments are.
Action LetterTile::burst(float dipSeconds, float swellSeconds)
{
    return act::spawn({
        act::easeIn(act::sequence({act::scaleTo(dipSeconds, 0.8), act::scaleTo(swellSeconds, 2.5)}), SnapRate),
        act::fadeOut(0.3),
    });
}

} // namespace quillo
