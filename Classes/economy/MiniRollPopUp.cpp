/*
 * Runs the stop-the-counter game and the supply of spins for it. One button both starts and stops:
 * me_bIsMiniRollStart decides which, and also lets the counter advance on each frame. A stop pays
 * the prize, shows the result and then either offers the next spin or begins the wait for a free
 * one. Spins from a video or a purchase come in through receiveSpins, and changes to their number
 * here are stored through storeSpins.
 */
#include "economy/MiniRollPopUp.h"

#include "core/CoolDown.h"
#include "core/Counting.h"
#include "core/ui/Kit.h"
#include "economy/PrizeTable.h"
#include "engine/audio/Audio.h"
#include "progress/StatsObserver.h"

namespace quillo {

namespace {

constexpr int TutorialOpenings = 3;
constexpr int BoughtSpins = 10;
constexpr int SlowFrom = 900; ///< The counter crawls from here on.
constexpr int LastValue = 1050;
constexpr const char* Place = "OnMiniRoll";
constexpr const char* SpinsOffer = "BuyMiniRoll";

/// The counter speeds up every 300 until it nears the target.
int stepFrom(int counter)
{
    // Steps are 1 below 300, 2 below 600 and 3 below 900, then 1 again. Each range is divisible by
    // its step, so the counter lands exactly on 900 after 300 + 150 + 100 = 550 frames and then
    // shows every value up to 1050.
    return counter < SlowFrom ? counter / 300 + 1 : 1;
}

void storeSpins(int count)
{
    me_iMiniRollCount = count;
    store().setInt(key::MiniRollCount, count);
    flushPayment();
}

} // namespace

MiniRollPopUp::MiniRollPopUp(Callback onResult) : CoinPopUp(std::move(onResult))
{
    me_bIsPopUpCanRemove = true;
    me_bIsMiniRollStart = me_bIsMiniRollCaptured = false;
    host().PostAnalyticsScreen("Roll");
    // Has to come before buildFrame, which reads m_bIsTutorial to decide on the shade and the room
    // for the title.
    countOpening();

    buildFrame();
    buildStartButton();
    buildRefillOffers();
    UpdateRollCount();
    setRollEnable(me_iMiniRollCount > 0);
    if (m_bIsTutorial)
        beginTutorial();

    listenForVideo(method(this, &MiniRollPopUp::OnVideoAdsSucceed), method(this, &MiniRollPopUp::OnVideoAdsFailed));
    listen(event::PurchaseSucceed, method(this, &MiniRollPopUp::OnPurchaseSucceed));
    listen(event::PurchaseFailed, method(this, &MiniRollPopUp::OnPurchaseFailed));
    runAction(act::repeatForever(act::after(1, method(this, &MiniRollPopUp::ShowTimer))));
}

MiniRollPopUp::~MiniRollPopUp()
{
    // The stopwatch sound loops, so it would go on after a pop-up that is removed in mid-roll.
    if (takeFlag(me_bIsMiniRollStart))
        audio().stopAllEffects();
}

void MiniRollPopUp::onClosing()
{
    // Left before the result of the last spin had shown.
    beginCountdownIfDue();
    CoinPopUp::onClosing();
}

void MiniRollPopUp::countOpening()
{
    addTo(me_iMiniRollTutorial, 1);
    store().setInt(key::MiniRollTutorial, me_iMiniRollTutorial);
    store().flush();
    // An opening without a spin shows no tutorial but still uses up one of the three.
    m_bIsTutorial = me_iMiniRollTutorial <= TutorialOpenings && me_iMiniRollCount > 0;
}

void MiniRollPopUp::OnButtonPressed(MenuItem& sender)
{
    if (!me_bIsMiniRollStart)
        CoinPopUp::OnButtonPressed(sender);
}

// The roll.

void MiniRollPopUp::OnUpdateFrame()
{
    if (!me_bIsMiniRollStart)
        return;
    // The cue comes where the crawl begins, which leaves 100 frames before 1000.
    if (m_iRollCounter >= SlowFrom && takeFlag(m_bIsTutorial))
        doScaleAnimation(*m_pStartButton, StartButtonStretch, {.halfPeriod = 0.5});

    if (m_iRollCounter >= LastValue) {
        stopRoll();
        return;
    }
    m_iRollCounter += stepFrom(m_iRollCounter);
    UpdateRollCount();
}

void MiniRollPopUp::OnStartButtonPressed()
{
    if (me_bIsMiniRollStart)
        stopRoll();
    else if (!isWaiting())
        startRoll();
}

void MiniRollPopUp::startRoll()
{
    // The wait for the next spin begins once the result has shown. Until then none has begun, and a game that ends
    // meanwhile begins it at its next launch.
    if (me_iMiniRollCount == 1)
        MiniRollCoolDown.clear();
    // The spin is stored as spent before the counter moves, so leaving in mid-roll does not give
    // it back.
    storeSpins(me_iMiniRollCount - 1);

    me_bIsMiniRollStart = true;
    m_iRollCounter = 0;
    UpdateRollCount();
    RemoveAlphaBg();
    loopEffect("Sound/sfx_stop_watch.mp3");
    setStartCaption(translate("Stop"), colors::White);
}

void MiniRollPopUp::stopRoll()
{
    // Cleared first, so that the counter stands still and the value judged is the one on show. The
    // button stays disabled until setAnimationComplete, which keeps a new roll from starting under
    // the result.
    me_bIsMiniRollStart = false;
    audio().stopAllEffects();
    stopButtonScaleAnimation(*m_pStartButton, StartButtonStretch);
    m_pTitleLabel->stopAllActions();
    // The tutorial's pulse may have been cut off while the title was enlarged.
    m_pTitleLabel->setScale(1);
    m_pStartButton->setEnabled(false);
    CheckForPrize();
}

void MiniRollPopUp::UpdateRollCount()
{
    m_pCounterLabel->setString(formatText("%04d", m_iRollCounter));
}

void MiniRollPopUp::CheckForPrize()
{
    const MiniRollPrizeBand* band = findPrizeBand(m_iRollCounter);
    // Paid before the result is shown, so closing during the animation does not lose the prize. A
    // null band means no prize, and is passed on to the table as such.
    if (band)
        band->pay();
    host().PostAnalyticsEvents("Miniroll", "Stop", band ? band->name : "NoPrize", 0);
    playEffect(band ? sound::LevelUp : sound::WrongAnswer);
    m_pPrizeTable->showResult(band, method(this, &MiniRollPopUp::setAnimationComplete));
}

void MiniRollPopUp::setAnimationComplete()
{
    // Comes before setRollEnable, which writes the time left into the label.
    beginCountdownIfDue();
    setRollEnable(me_iMiniRollCount > 0);
}

void MiniRollPopUp::beginCountdownIfDue()
{
    if (me_iMiniRollCount == 0 && !MiniRollCoolDown.hasBegun())
        StatsObserver::beginMiniRollWait();
}

void MiniRollPopUp::setRollEnable(bool enable)
{
    m_pStartButton->setVisible(enable);
    m_pStartButton->setEnabled(enable);
    setStartCaption(translate("Start") + formatText(" X%d", me_iMiniRollCount), palette::DarkGreen);

    m_pTimerPanel->setVisible(!enable);
    m_pFreeRollButton->setVisible(!enable);
    m_pBuyButton->setVisible(false);
    UpdateTimer();
}

// Getting more spins.

void MiniRollPopUp::ShowTimer()
{
    if (!m_pTimerPanel->isVisible())
        return;
    // This may bring the free spin, so the count is read afresh afterwards.
    StatsObserver::CheckMiniRollAvailability();
    if (me_iMiniRollCount > 0)
        setRollEnable(true);
    else
        UpdateTimer();
}

void MiniRollPopUp::UpdateTimer()
{
    m_pTimerLabel->setString(translate("NextRoll") + MiniRollCoolDown.timeLeft());
}

void MiniRollPopUp::receiveSpins(int count)
{
    // Added, because the free spin may have come while the host had the request.
    addTo(count, me_iMiniRollCount);
    // By now count is the new total: ten bought spins and one free one make 11.
    storeSpins(count);
    setRollEnable(true);
}

void MiniRollPopUp::OnFreeRollButtonPressed()
{
    if (isWaiting())
        return;
    me_IsBack = false;
    requestVideo(Place);
}

void MiniRollPopUp::OnVideoAdsSucceed()
{
    receiveSpins(1);
}

void MiniRollPopUp::OnVideoAdsFailed()
{
    // Blocks removal until offerPurchase lifts the block half a second later, together with
    // enabling the buy button.
    me_bIsPopUpCanRemove = false;
    offerPurchase();
}

void MiniRollPopUp::OnBuyButtonPressed()
{
    beginWait(Request::Purchase);
    postConversion(SpinsOffer, Place);
    host().OnInAppMiniRoll();
}

void MiniRollPopUp::OnPurchaseSucceed()
{
    endWait(Request::Purchase);
    if (host().m_strPurchaseResult != PurchaseResultCode::MiniRollPurchaseSucceed)
        return;
    postConversion(SpinsOffer, "Success");
    receiveSpins(BoughtSpins);
}

void MiniRollPopUp::OnPurchaseFailed()
{
    if (!endWait(Request::Purchase))
        return;
    postConversion(SpinsOffer, "Failed");
    offerPurchase();
}

void MiniRollPopUp::offerPurchase()
{
    m_pFreeRollButton->setVisible(false);
    // A free spin may have arrived during the request, and then there is nothing to sell.
    m_pBuyButton->setVisible(me_iMiniRollCount == 0);
    // It lies where the finger just was: a second tap must not buy anything.
    m_pBuyButton->setEnabled(false);
    runAction(act::after(0.5, [this] {
        m_pBuyButton->setEnabled(true);
        me_bIsPopUpCanRemove = true;
    }));
}

} // namespace quillo
