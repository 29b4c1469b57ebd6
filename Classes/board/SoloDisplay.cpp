/*
 * Passes the host's answers on to the board: each poll looks for a waiting result, and its handler
 * pays the coins if there are any and sets the game playing again. It also keeps the coin counter
 * and the hint button up to date.
 */
#include "board/SoloDisplay.h"

#include "board/HintButton.h"
#include "core/ui/CoinCounter.h"
#include "core/ui/Kit.h"
#include "engine/scene/ProgressTimer.h"

namespace quillo {

void SoloDisplay::LoadOtherPopUpWithDelay(float delay, std::string_view name)
{
    // The name is copied into a string, because the text behind the view may be gone when the
    // delay ends.
    runAction(act::after(delay, [this, wanted = std::string(name)] { LoadOtherPopUp(wanted); }));
}

void SoloDisplay::UpdateCoins()
{
    m_pCoinCounter->refresh();
    m_pHintButton->refresh();
}

void SoloDisplay::CreateUpdateCoinEvent()
{
    // However often this is called, the listener is added once, so one event causes one refresh.
    if (!std::exchange(m_bCoinListener, true))
        listen(event::UpdateCoins, method(this, &SoloDisplay::UpdateCoins));
}

void SoloDisplay::pollVideoResult()
{
    if (!me_bIsVideoAds)
        return;
    if (takeFlag(me_bVideoAdsSucceed))
        OnVideoAdsSucceed();
    if (takeFlag(me_bVideoAdsFailed))
        OnVideoAdsFailed();
}

void SoloDisplay::pollPromotionResult()
{
    if (!me_bIsPromotionOfferEarn)
        return;
    if (takeFlag(me_bPromotionOfferEarnSucceed))
        OnPromotionOfferSucceed();
    if (takeFlag(me_bPromotionOfferEarnFailed))
        OnPromotionOfferFailed();
}

void SoloDisplay::OnVideoAdsSucceed()
{
    receiveHostReward(VideoReward);
}

void SoloDisplay::OnPromotionOfferSucceed()
{
    logInfo("\nRewarded Coins ==%d\n", host().m_iEarnedCoins);
    receiveHostReward(host().m_iEarnedCoins);
}

void SoloDisplay::receiveHostReward(int coins)
{
    // The coins are added before UpdateCoins reads the stored balance, so that the counter shows
    // the new sum.
    addCoins(coins);
    UpdateCoins();
    m_pCoinCounter->flyUp(coins);
    resumeAfterHost();
}

void SoloDisplay::resumeAfterHost()
{
    setGameState(eGameState::Playing);
    setEnableUIButtons(true);
}

void SoloDisplay::fillRing(ProgressTimer& ring, float percentage, Callback next)
{
    ring.runAction(act::sequence({act::easeSineInOut(act::progressTo(1, percentage)), act::call(std::move(next))}));
}

} // namespace quillo
