/*
 * Sends the two kinds of request whose answers need counting, and turns the host's answers into
 * events or polled flags. Videos, Facebook shares and WhatsApp shares come back through one pair
 * of callbacks, so the share flags and the count of owed answers decide where a result goes. Data
 * that belongs to an answer is stored before its signal is given.
 */
#include "core/host/AndroidInterfaceManager.h"

#include "core/EventNames.h"
#include "core/GameManager.h"
#include "core/Globals.h"
#include "engine/input/Events.h"

namespace quillo {

using engine::dispatchEvent;

namespace {

/// A screen polls only while the game state is Playing.
void raisePolledFlag(bool& flag)
{
    GameManager::getInstance()->SetGameState(eGameState::Playing);
    flag = true;
}

// The host may answer after the pop-up that asked is gone, so the bridge ends the wait, not the listener.
void endHostWait()
{
    me_bIsFBShare = false;
    me_bIsWhatsAppShare = false;
    me_IsBack = true;
}

void routePromotionResult(bool succeeded)
{
    // Promotion results always go to a polling screen, so no event is sent.
    me_IsBack = true;
    me_bIsPromotionOfferEarn = true;
    raisePolledFlag(succeeded ? me_bPromotionOfferEarnSucceed : me_bPromotionOfferEarnFailed);
}

void routeOfferResult(bool succeeded)
{
    // Set while a screen polls for the offer's result; otherwise a pop-up is taken to be
    // listening.
    if (me_bIsOfferEarn)
        raisePolledFlag(succeeded ? me_bOfferEarnSucceed : me_bOfferEarnFailed);
    else
        dispatchEvent(succeeded ? event::OfferSucceed : event::OfferFailed);
}

} // namespace

void AndroidInterfaceManager::ShareScreenShot(ShareType kind, Text text)
{
    // Only these two kinds are answered like a video. Counting another kind would leave a debt
    // that no answer settles, and a later screen's video result would go out as an event instead
    // of a flag.
    if (kind == ShareType::WhatsApp || kind == ShareType::Facebook)
        ++m_iAnswersOwedToListeners;
    jni().shareScreenShotJNI(static_cast<int>(kind), text);
}

void AndroidInterfaceManager::ShowAdvertisement(AdvertisementType kind)
{
    // With me_bIsVideoAds set, a screen polls for the result and nothing is owed to a listener.
    // The count goes up before the host is called, so that even an immediate answer finds it.
    if (kind == AdvertisementType::RewardedVideo && !me_bIsVideoAds)
        ++m_iAnswersOwedToListeners;
    jni().showInterstitialJNI(static_cast<int>(kind));
}

/// The host answers the Facebook and WhatsApp shares like a video; the flags tell which of the three it was.
void AndroidInterfaceManager::routeVideoResult(bool succeeded)
{
    // Answers are taken in the order of the requests. If a pop-up's video is still owed when a
    // screen asks for its own, the first answer lowers the count from 1 to 0 and goes out as an
    // event; the second finds 0 and raises the flag.
    const bool owedToListener = m_iAnswersOwedToListeners > 0;
    if (owedToListener)
        --m_iAnswersOwedToListeners;

    if (me_bIsFBShare)
        dispatchEvent(succeeded ? event::FBSuccess : event::FBFailed);
    else if (me_bIsWhatsAppShare)
        dispatchEvent(succeeded ? event::WhatsAppSuccess : event::WhatsAppFailed);
    else if (me_bIsVideoAds && !owedToListener)
        raisePolledFlag(succeeded ? me_bVideoAdsSucceed : me_bVideoAdsFailed);
    else
        dispatchEvent(succeeded ? event::VideoAdsSucceed : event::VideoAdsFailed);
    // Comes last, because it clears the share flags that the branches above read.
    endHostWait();
}

void AndroidInterfaceManager::OnInAppSuccess(Text code)
{
    // The event carries only its name, so the code must be in place before it is sent.
    m_strPurchaseResult = code;
    dispatchEvent(event::PurchaseSucceed);
}

void AndroidInterfaceManager::OnInAppFailed(Text code)
{
    m_strPurchaseResult = code;
    dispatchEvent(event::PurchaseFailed);
}

void AndroidInterfaceManager::OnPromotionOfferSuccess(int coins)
{
    m_iEarnedCoins = coins;
    routePromotionResult(true);
}

void AndroidInterfaceManager::OnPromotionOfferFailed()
{
    // Zeroed so that the coins of an earlier success cannot be read as this result's.
    m_iEarnedCoins = 0;
    routePromotionResult(false);
}

void AndroidInterfaceManager::OnOfferSuccess(int coins)
{
    m_iEarnedCoins = coins;
    routeOfferResult(true);
}

void AndroidInterfaceManager::OnOfferFailed()
{
    m_iEarnedCoins = 0;
    routeOfferResult(false);
}

void AndroidInterfaceManager::OnTwitterShareSuccess()
{
    dispatchEvent(event::TwitterShareSucceed);
    // Twitter has callbacks of its own, so its shares never touch the count of owed answers.
    endHostWait();
}

void AndroidInterfaceManager::OnTwitterShareFailed()
{
    dispatchEvent(event::TwitterShareFailed);
    endHostWait();
}

void AndroidInterfaceManager::OnLogInSuccess()
{
    dispatchEvent(event::PlayServiceLogInSucceed);
}

void AndroidInterfaceManager::OnLogInFailed()
{
    dispatchEvent(event::PlayServiceLogInFailed);
}

void AndroidInterfaceManager::OnLogOutSuccess()
{
    dispatchEvent(event::PlayServiceLogOutSucceed);
}

void AndroidInterfaceManager::OnLogOutFailed()
{
    dispatchEvent(event::PlayServiceLogOutFailed);
}

void AndroidInterfaceManager::OnGiftsAcceptedSuccess()
{
    dispatchEvent(event::GiftAcceptedSucceed);
}

void AndroidInterfaceManager::OnGiftsAcceptedFailed()
{
    dispatchEvent(event::GiftAcceptedFailed);
}

void AndroidInterfaceManager::OnDataSyncSuccess()
{
    dispatchEvent(event::DataSyncSucceed);
}

void AndroidInterfaceManager::OnDataSyncFailed()
{
    dispatchEvent(event::DataSyncFailed);
}

void AndroidInterfaceManager::OnVideoAdsSuccess()
{
    routeVideoResult(true);
}

void AndroidInterfaceManager::OnVideoAdsFailed()
{
    routeVideoResult(false);
}

} // namespace quillo
