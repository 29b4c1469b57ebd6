#pragma once

#include "board/BoardDisplay.h"

namespace engine {
class ProgressTimer;
}

namespace quillo {

class CoinCounter;
class HintButton;
class PopUpManager;
class ShutterAnimation;

/// What the displays of the modes without an opponent have alike: a shutter, a coin counter, a hint button, a pop-up
/// manager, and rewards from the host. Each builds the four nodes itself, in its own order.
class SoloDisplay : public BoardDisplay {
public:
    PopUpManager* getPopUpManager() const { return m_pPopUpManager; }
    virtual void setEnableUIButtons(bool on) = 0;

    /// Opens what a result name asks for. A name that the screen does not know changes nothing.
    virtual void LoadOtherPopUp(std::string_view name) = 0;
    void LoadOtherPopUpWithDelay(float delay, std::string_view name);

    /// Reads the stored balance and free hints, and shows them.
    void UpdateCoins();
    /// From now on the event "UpdateCoins" calls UpdateCoins().
    void CreateUpdateCoinEvent();

    // The host's results. Each resumes play, and a success pays its reward.
    void OnVideoAdsSucceed();
    void OnVideoAdsFailed() { resumeAfterHost(); }
    void OnPromotionOfferSucceed();
    void OnPromotionOfferFailed() { resumeAfterHost(); }

protected:
    /// These two run the handlers above for an answer that is waiting in its flag.
    void pollVideoResult();
    void pollPromotionResult();
    void receiveHostReward(int coins);
    void resumeAfterHost();

    /// Runs a ring to the percentage in a second.
    static void fillRing(ProgressTimer& ring, float percentage, Callback next);

    ShutterAnimation* m_pShutter = nullptr;
    CoinCounter* m_pCoinCounter = nullptr;
    HintButton* m_pHintButton = nullptr;
    PopUpManager* m_pPopUpManager = nullptr;

private:
    bool m_bCoinListener = false;
};

} // namespace quillo
