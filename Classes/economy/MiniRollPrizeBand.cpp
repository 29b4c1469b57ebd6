/*
 * Matches the number on which a prize roll stopped to one of the bands, and pays out what that
 * band holds.
 */
#include "economy/MiniRollPrizeBand.h"

#include "core/Counting.h"
#include "core/ui/Kit.h"
#include "engine/input/Events.h"
#include "progress/AchievementManager.h"

#include <algorithm>

namespace quillo {

void MiniRollPrizeBand::pay() const
{
    if (hints > 0) {
        addTo(me_iFreeHintCount, hints);
        store().setInt(key::FreeHintCount, me_iFreeHintCount);
        flushPayment();
        dispatchEvent(event::UpdateCoins);
        return;
    }

    // The jackpot is counted before the coins are credited, so that the one flush stores both.
    if (isJackpot()) {
        addTo(me_iJackpotsWon, 1);
        store().setInt(key::JackpotsWon, me_iJackpotsWon);
    }
    creditCoins(coins);
    if (isJackpot())
        achievements().post(AchievementEvent::Jackpot, 1);
    host().PostAnalyticsEvents("Coins", "Miniroll", "FreeQuillo", 0);
}

const MiniRollPrizeBand* findPrizeBand(int value)
{
    // The bands run from narrowest to widest, so the first match is the best: 1003 is 3 off,
    // misses reach 0 and falls to reach 4, while 1011 matches none.
    const auto band = std::ranges::find_if(
        PrizeBands, [value](const MiniRollPrizeBand& each) { return std::abs(value - RollTarget) <= each.reach; });
    return band == PrizeBands.end() ? nullptr : &*band;
}

} // namespace quillo
