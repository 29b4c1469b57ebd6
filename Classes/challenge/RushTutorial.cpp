/*
 * Dims the display behind a text and waits for a tap. The panel's actions carry the sequence: once
 * dimmed, it lets the owner accept a tap, and after the fade-out it calls the owner's
 * RemoveTutorial. The text fades alongside and triggers nothing.
 */
#include "challenge/RushTutorial.h"

#include "challenge/RushHudLayer.h"
#include "core/ui/Kit.h"

namespace quillo {

namespace {
constexpr float FadeSeconds = 0.5;
} // namespace

RushTutorial::RushTutorial(RushHudLayer& owner) : m_owner(owner)
{
    place({.z = 2, .tag = Tag});
    m_dim = addChild(makePanel(palette::Dim, {12, 16}), {.at = DesignCentre, .opacity = 0});
    m_text = addChild(systemLabel(translate("ClearOnTime") + "\n\n" + translate("TapContinue"),
                                  {.size = 40, .wrap = 720, .fit = {720, 420}}),
                      {.at = DesignCentre, .scale = upright(), .opacity = 0});

    const Action wait = act::delay(0.5);
    // Taps have no effect for the first second, half of it waiting and half fading, because the
    // flag is set only at the end.
    m_dim->runAction(
        act::sequence({wait, act::fadeTo(FadeSeconds, 230), act::call([this] { m_owner.setTutorialStatus(true); })}));
    m_text->runAction(act::sequence({wait, act::fadeIn(FadeSeconds)}));
}

void RushTutorial::AnimateAlphaSprite()
{
    m_text->runAction(act::fadeOut(FadeSeconds));
    m_dim->runAction(
        act::sequence({act::fadeOut(FadeSeconds), act::call(method(&m_owner, &RushHudLayer::RemoveTutorial))}));
}

} // namespace quillo
