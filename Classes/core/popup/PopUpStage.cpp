/*
 * Moves a single pop-up through the phases Empty, Entering, Open and Closing, together with the
 * dim behind it. Entering and leaving are action sequences on the pop-up itself, and their last
 * steps change the phase and call back. beginClosing() is the one gate to leaving, so a second
 * request to close has no effect.
 */
#include "core/popup/PopUpStage.h"

#include "core/Sounds.h"
#include "core/ui/Panels.h"

namespace quillo {

namespace {

constexpr float SlidePeriod = 0.85;
constexpr float DimFadeSeconds = 0.2;
constexpr int SlideInAction = 100;

} // namespace

bool PopUpStage::isOutside(Vec2 point) const
{
    // The content rectangle is in the pop-up's own space, so the point is converted first.
    return m_popUp && !m_popUp->getPopUpContentRect().contains(m_popUp->toNodeSpace(point));
}

void PopUpStage::PopUpEnterAnimation(Ref<PopUp> popUp, Callback onEntered)
{
    AddAlphaBg();
    popUp->place({.at = OffLeft, .scale = upright(PopUp::OpenScale)});
    hold(std::move(popUp));
    slideIn(DesignCentre, std::move(onEntered));
}

void PopUpStage::PopUpExitAnimation(Vec2 to, Callback onGone)
{
    if (!beginClosing())
        return;
    if (m_dim) {
        // The wait of 0.5 - 0.2 = 0.3 seconds makes the fade end together with the slide.
        m_dim->runAction(act::sequence({act::delay(SlideSeconds - DimFadeSeconds), act::fadeOut(DimFadeSeconds)}));
    }
    m_popUp->setNativeAdsVisible(false);
    m_popUp->runAction(act::sequence({
        act::call(PlayTransitionSound),
        act::easeElasticIn(act::moveTo(SlideSeconds, to), SlidePeriod),
        act::call([this, onGone = std::move(onGone)] {
            // Removal comes before the callback, which may open the next pop-up and needs an empty
            // stage.
            removePopUp();
            if (onGone)
                onGone();
        }),
    }));
}

void PopUpStage::hold(Ref<PopUp> popUp)
{
    m_popUp = addChild(std::move(popUp), {.z = 3});
    m_phase = Phase::Open;
}

void PopUpStage::slideIn(Vec2 to, Callback onEntered)
{
    m_phase = Phase::Entering;
    m_popUp->setArriving(true);
    if (m_dim)
        m_dim->runAction(act::fadeTo(DimFadeSeconds, DimOpacity));
    m_popUp->runAction(act::sequence({
                           act::call(PlayTransitionSound),
                           act::easeElasticOut(act::moveTo(SlideSeconds, to), SlidePeriod),
                           act::call([this] {
                               m_phase = Phase::Open;
                               m_popUp->setArriving(false);
                               m_popUp->setNativeAdsVisible(true);
                           }),
                           act::call(std::move(onEntered)),
                       }),
                       SlideInAction);
}

bool PopUpStage::beginClosing()
{
    if (!m_popUp || isClosing())
        return false;
    m_phase = Phase::Closing;
    // Stopping a slide-in halfway also drops its final steps, which would otherwise set the phase
    // back to Open and call onEntered during the exit.
    m_popUp->stopActionsByTag(SlideInAction);
    m_popUp->onClosing();
    return true;
}

void PopUpStage::removePopUp()
{
    RemoveAlphaBg();
    if (m_popUp)
        std::exchange(m_popUp, nullptr)->removeFromParent();
    m_phase = Phase::Empty;
}

void PopUpStage::AddAlphaBg()
{
    m_dim = addChild(makePanel(palette::Dim, {12, 16}), {.at = DesignCentre, .opacity = 0, .z = 2});
}

void PopUpStage::RemoveAlphaBg()
{
    if (m_dim)
        std::exchange(m_dim, nullptr)->removeFromParent();
}

} // namespace quillo
