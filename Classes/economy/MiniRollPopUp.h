#pragma once

#include "economy/CoinPopUp.h"

namespace quillo {

class CMenuItemImage;
class PrizeTable;

/// The prize roll: a spin starts a counter, which the player tries to stop at 1000. With no spin left it counts down to
/// the free one and offers a video for one or, if that fails, ten for money.
class MiniRollPopUp final : public CoinPopUp {
public:
    explicit MiniRollPopUp(Callback onResult);
    ~MiniRollPopUp() override;

    /// The close button, which is ignored while the counter runs or a purchase is pending.
    void OnButtonPressed(MenuItem& sender) override;
    void onClosing() override;

private:
    static constexpr Scale StartButtonStretch{4.888, 1.235};

    void buildFrame();
    void buildStartButton();
    void setStartCaption(std::string_view text, Color color);
    void buildRefillOffers();
    void countOpening();
    void beginTutorial();
    void RemoveAlphaBg();

    void OnUpdateFrame() override;
    void OnStartButtonPressed();
    void startRoll();
    void stopRoll();
    void UpdateRollCount();
    void CheckForPrize();
    void setAnimationComplete();
    /// Begins the wait for the next spin, unless there is a spin or the wait has begun.
    void beginCountdownIfDue();

    /// Shows the start button, or else the countdown with the free roll.
    void setRollEnable(bool enable);
    void ShowTimer();
    void UpdateTimer();
    void receiveSpins(int count);

    bool mayCloseDuring(Request request) const override { return request == Request::Video; }
    void OnFreeRollButtonPressed();
    void OnVideoAdsSucceed();
    void OnVideoAdsFailed();
    void OnBuyButtonPressed();
    void OnPurchaseSucceed();
    void OnPurchaseFailed();
    void offerPurchase();

    PrizeTable* m_pPrizeTable = nullptr;
    CMenuItemImage* m_pStartButton = nullptr;
    CMenuItemImage* m_pBuyButton = nullptr;
    CMenuItemImage* m_pFreeRollButton = nullptr;
    Node* m_pTimerPanel = nullptr;
    Node* m_pTutorialShade = nullptr;
    Label* m_pTimerLabel = nullptr;
    Label* m_pStartLabel = nullptr;
    Label* m_pCounterLabel = nullptr;
    Label* m_pTitleLabel = nullptr;
    int m_iRollCounter = 0;
    bool m_bIsTutorial = false; ///< The cue to stop is still to come.
};

} // namespace quillo
