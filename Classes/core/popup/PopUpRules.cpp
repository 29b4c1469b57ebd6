/*
 * Switches the offer and video polling flags back on after the two pop-ups concerned.
 */
#include "core/popup/PopUpRules.h"

#include "core/Globals.h"

namespace quillo {

void PopUpRules::restorePolling(PopUpType closed)
{
    if (closed == PopUpType::FreeCoins || closed == PopUpType::MiniRoll)
        me_bIsOfferEarn = me_bIsVideoAds = true;
}

} // namespace quillo
