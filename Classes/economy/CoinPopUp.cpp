/*
 * Tracks the one request that a pop-up may have out with the host, and flies rewards up.
 * beginWait() notes the request and locks the pop-up; the answer comes as an event, and endWait()
 * lets it through only if it matches. Listeners have to be in place before the request goes out. A
 * fly-up is queued in fields that the next frame reads.
 */
#include "economy/CoinPopUp.h"

#include "core/ui/Kit.h"

namespace quillo {

CoinPopUp::CoinPopUp(Callback onResult, Vec2 origin) : PopUp(std::move(onResult), origin)
{
    schedule(method(this, &CoinPopUp::OnUpdateFrame));
}

void CoinPopUp::beginWait(Request request)
{
    m_pending = request;
    setWaitingForHost(true);
    m_pMenu->setEnabled(mayCloseDuring(request));
}

bool CoinPopUp::endWait(Request request)
{
    // A video's answer that arrives during a purchase stops here and leaves the purchase pending.
    if (m_pending != request)
        return false;
    m_pending = Request::None;
    me_IsBack = true;
    setWaitingForHost(false);
    return true;
}

void CoinPopUp::listenForAnswer(Request request, std::string_view successEvent, Callback onSuccess,
                                std::string_view failureEvent, Callback onFailure)
{
    // Wraps a handler so that it runs only if its request was out. The wait is over before the
    // handler starts, so the handler may begin a new request. A repeated answer finds nothing
    // pending and is dropped.
    const auto answer = [this, request](Callback handler) {
        return [this, request, handler = std::move(handler)] {
            if (endWait(request) && handler)
                handler();
        };
    };
    listen(successEvent, answer(std::move(onSuccess)));
    listen(failureEvent, answer(std::move(onFailure)));
}

void CoinPopUp::listenForVideo(Callback onSuccess, Callback onFailure)
{
    // The outcome is posted from inside the wrapped handler, so an answer that nobody here waits
    // for is not counted.
    const auto posting = [](const char* outcome, Callback handler) {
        return [outcome, handler = std::move(handler)] {
            postConversion(VideoOffer, outcome);
            if (handler)
                handler();
        };
    };
    routeVideoResults(Route::Events);
    listenForAnswer(Request::Video, event::VideoAdsSucceed, posting("Success", std::move(onSuccess)),
                    event::VideoAdsFailed, posting("Failed", std::move(onFailure)));
}

void CoinPopUp::requestVideo(const std::string& place)
{
    beginWait(Request::Video);
    postConversion(VideoOffer, place);
    host().ShowAdvertisement(AdvertisementType::RewardedVideo);
}

void CoinPopUp::requestShare(ShareType kind)
{
    if (isWaiting())
        return;
    playClickSound();
    // Checked before any flag is set or the wait begins, as offline no answer would come to end
    // it.
    if (!requireInternet())
        return;

    const bool whatsApp = kind == ShareType::WhatsApp;
    (whatsApp ? me_bIsWhatsAppShare : me_bIsFBShare) = true;
    me_IsBack = false;
    beginWait(Request::Share);
    // Only the back key is off: a tap outside still closes the pop-up, and the answer then goes unheard.
    me_bIsPopUpCanRemove = true;
    postConversion(whatsApp ? "WhatsApp" : "FBShare", "OnNotEnoughZorbix");
    host().ShareScreenShot(kind, whatsApp ? "Whatsapp" : "FBShare");
}

void CoinPopUp::queueFlyUp(Vec2 at, int amount)
{
    // There is room for one fly-up: a second call before the next frame replaces the first.
    m_flyUpAt = at;
    m_iCoinAmount = amount;
    m_bIsCoinAnimation = true;
}

void CoinPopUp::doCoinAddUpAnimation(Vec2 at, int amount)
{
    // The coin starts to the right, so that it and its amount together are about centred on the point.
    quillo::doCoinAddUpAnimation(*this, toLocal(at + Vec2{55, 0}), amount, m_flyUpStyle,
                                 method(this, &CoinPopUp::onFlyUpEnded));
}

void CoinPopUp::OnUpdateFrame()
{
    if (takeFlag(m_bIsCoinAnimation))
        doCoinAddUpAnimation(m_flyUpAt, m_iCoinAmount);
}

} // namespace quillo
