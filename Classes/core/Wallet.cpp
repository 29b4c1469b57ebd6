/*
 * Changes the coin balance in three layers, each built on the one before: store and flush, then
 * the event, then the achievements.
 */
#include "core/Wallet.h"

#include "core/Counting.h"
#include "core/EventNames.h"
#include "core/Globals.h"
#include "core/StoreKeys.h"
#include "engine/input/Events.h"
#include "engine/storage/Store.h"
#include "progress/AchievementManager.h"
#include "progress/StatsManager.h"

namespace quillo {

void flushPayment()
{
    engine::store().flush();
    stats().saveDocument();
}

void addCoins(int amount)
{
    addTo(me_iCoinCount, amount);
    engine::store().setInt(key::Coins, me_iCoinCount);
    flushPayment();
}

void addCoinsAndNotify(int amount)
{
    addCoins(amount);
    // Sent after the balance has changed, so that a listener reads the new me_iCoinCount.
    engine::dispatchEvent(event::UpdateCoins);
}

void creditCoins(int amount)
{
    addCoinsAndNotify(amount);
    achievements().post(AchievementEvent::Coins, amount);
}

} // namespace quillo
