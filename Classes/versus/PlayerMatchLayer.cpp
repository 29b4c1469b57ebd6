/*
 * Shows the avatar reel through the hole of a mask and passes its reports on to the two callbacks
 * given at construction.
 */
#include "versus/PlayerMatchLayer.h"

#include "core/ui/Kit.h"
#include "engine/scene/ClippingNode.h"
#include "versus/AvatarsLayer.h"

namespace quillo {

PlayerMatchLayer::PlayerMatchLayer(Callback onFound, Callback onNotFound)
    : m_onFound(std::move(onFound)), m_onNotFound(std::move(onNotFound))
{
    auto mask = make<Sprite>("mask_2.png");
    mask->setPosition(DesignCentre); // This puts its hole on RingCentre.
    // The inverted mode draws the reel where the mask is transparent, that is, inside the hole.
    m_pReel = addChild(make<ClippingNode>(mask, ClippingNode::Mode::Inverted))->addChild(make<AvatarsLayer>(this));
}

void PlayerMatchLayer::abandonSearch()
{
    m_pReel->abandonSearch();
}

void PlayerMatchLayer::playerMatchHasDone()
{
    m_onFound();
}

void PlayerMatchLayer::playerNotAvailable()
{
    // The dark disc goes on before the label, and both are in place before the callback runs.
    addChild(make<Sprite>("Solid_circle.png"), {.at = RingCentre, .tint = colors::Black, .opacity = 150});
    addChild(systemLabel(translate("OpponentNotFound"), {.size = 40, .fit = {136, 100}}), {.at = RingCentre});
    m_onNotFound();
}

} // namespace quillo
