#pragma once

#include "core/popup/PopUp.h"
#include "core/ui/CoinFlyUp.h"

namespace quillo {

enum class ShareType;

/// A pop-up that pays rewards, mostly in return for something that the host does. It has at most one request out at a
/// time, and takes a video's or a share's answer only for that request: one that a closed pop-up left behind pays
/// nothing here.
class CoinPopUp : public PopUp {
protected:
    enum class Request { None, Purchase, Video, Share };

    explicit CoinPopUp(Callback onResult, Vec2 origin = DesignCentre);

    // The wait for the host.

    bool isWaiting() const { return m_pending != Request::None; }
    void beginWait(Request request);
    /// False, and nothing changes, unless this is the request that is out.
    bool endWait(Request request);
    /// Whether the menu stays on, for its close button, while this request is out. The pop-up's other buttons must then
    /// check isWaiting(). The back key and an outside tap never close a pop-up that waits, except that an outside tap
    /// closes one that waits for requestShare().
    virtual bool mayCloseDuring(Request /*request*/) const { return false; }
    /// Ends the wait for `request` on either event, and then runs `onSuccess` or `onFailure`.
    void listenForAnswer(Request request, std::string_view successEvent, Callback onSuccess,
                         std::string_view failureEvent, Callback onFailure = {});

    /// Has the answers of rewarded videos sent to this pop-up.
    void listenForVideo(Callback onSuccess, Callback onFailure = {});
    /// `place` names the offer to analytics.
    void requestVideo(const std::string& place);
    /// A WhatsApp or Facebook share, which is answered like a video. Offline there is only a toast.
    void requestShare(ShareType kind);

    // Showing a reward. Points are design points.

    /// Has the next frame fly the amount up, so that nothing is built inside the host's call.
    void queueFlyUp(Vec2 at, int amount);
    void doCoinAddUpAnimation(Vec2 at, int amount);
    virtual void onFlyUpEnded() {}

    virtual void OnUpdateFrame();

    FlyUpStyle m_flyUpStyle;

private:
    Request m_pending = Request::None;
    bool m_bIsCoinAnimation = false; ///< A fly-up is due.
    int m_iCoinAmount = 0;
    Vec2 m_flyUpAt;
};

} // namespace quillo
