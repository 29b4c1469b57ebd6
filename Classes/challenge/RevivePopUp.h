#pragma once

#include "core/popup/PopUp.h"

namespace engine {
class ProgressTimer;
}

namespace quillo {

/// The one last chance of a challenge run: more time for coins ("Revive") or for a video ("Video"). When its countdown
/// runs out it reports "Close". Neither the back key nor an outside tap closes it.
class RevivePopUp final : public PopUp {
public:
    /// What a revive puts on the clock.
    static constexpr int BonusSeconds = 20;

    explicit RevivePopUp(Callback onResult);

    /// The display's tick: takes the video's result, and counts down unless a video is out.
    void OnUpdateFrame(float dt);

private:
    void buildCountdown();
    void buildOffer();
    void buildButtons();

    void UpdateTimerAndProgress();

    void OnWatchVideoButtonPressed();
    void OnVideoAdsSucceed();
    void OnVideoAdsFailed();
    /// False for an answer that comes with no video out.
    bool endVideo(const char* outcome);

    ProgressTimer* m_ring = nullptr;
    Label* m_countdownLabel = nullptr;
    float m_elapsed = 0; ///< Seconds of the countdown gone.
    bool m_videoOut = false;
};

} // namespace quillo
