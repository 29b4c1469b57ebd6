#pragma once

#include "core/Prelude.h"
#include "core/popup/PopUpType.h"

namespace quillo {

class CMenuItemImage;
class CoinCounter;
class MenuSplash;
class MultiPlayerBettingLayer;
class PlayerBadge;
class PopUpManager;
class TicketBadge;

/// The hub of the game: starts the modes, and hosts the menu's pop-ups and the versus lobby.
class MenuLayer final : public Layer {
public:
    MenuLayer();

    // The modes.

    void OnPlayButtonPressed();
    void OnChallengeButtonPressed();
    /// Opens the versus lobby or, offline, shows a toast.
    void OnMultiPlayerButtonPressed();
    /// Starts the special set. No button is bound to it.
    void OnMessageAdsButtonPressed();

    // For the pop-up manager.

    void setEnableUIButtons(bool enable);
    /// Shows or hides the host's banner.
    void setEnableNativeAds(bool enable);
    /// Shows what the pop-up that is about to close has changed.
    void UpdateMenuData();
    /// From now on the event "UpdateCoins" refreshes the balance, and the level beside it.
    void CreateUpdateCoinEvent();
    void UpdateCoins();
    /// Opens the pop-up that a result name asks for, if it is one that the menu opens by name.
    void LoadOtherPopUpWithDelay(float delay, std::string_view name);
    /// Announces the newest achievement, unless a pop-up or the lobby is in the way.
    void OnAchievementShare();

    /// Whether the screen is to be captured once the open pop-up has gone.
    bool IsScreenShotRequired() const { return m_bIsScreenShotRequired; }
    void setScreenShotRequirementStatus(bool required) { m_bIsScreenShotRequired = required; }
    void CaptureScreen();
    void afterCaptureScreenShot(bool succeeded, const std::string& path);

    /// False while the launch's language picker or a daily bonus holds the menu.
    bool IsTouchOn() const { return m_bTouchOn; }
    void setTouchOnStatus(bool on) { m_bTouchOn = on; }

    // For the versus lobby.

    /// Removes the lobby, and starts the match or returns to the menu.
    void removeMatchLayer(bool startMatch);
    /// The balance does not cover the stake.
    void checkOptionsForEarnCoins();

    bool onTouchBegan(const Touch& touch) override;
    void onKeyReleased(Key key) override;

private:
    // Entry.
    void enterFromSplash();
    void openAfterTheNotice(PopUpType type);
    void enterFromGame();
    void ShowMenuLayer();
    /// A notice that stays until the player touches the screen.
    void tellThatProgressIsNotSaved();

    // Layout.
    void buildTopBar();
    void buildTitleBar();
    void buildModeColumn();
    void showTranslatedTexts();
    void flyIn();
    static void AnimateUIButtons(Node& button);

    // Buttons and pop-ups.
    void OnProfileButtonPressed();
    void OnBuyCoinsButtonPressed();
    void OnFreeCoinsButtonPressed();
    void OnSettingsButtonPressed();
    void OnLanguageButtonPressed();
    void OnLeaderBoardButtonPressed();
    void openPopUp(PopUpType type);
    void LoadOtherPopUp(std::string_view name);
    void CheckForFreeCoinAnimation();
    void prepareSoloRun(const std::string& screen, const std::string& category, const std::string& label);
    void loadMultiPlayerGame();
    void leaveFor(Ref<Scene> scene);

    /// Whether a pop-up or the lobby has the player's attention, or the menu is being left.
    bool isCovered() const;
    /// For delayed steps, which must not reach through whatever has opened meanwhile.
    void enableButtonsUnlessCovered();
    void showBannerUnlessCovered();

    // The host's answers.
    void OnUpdateFrame();
    void OnPromotionOfferSucceed();
    void OnPromotionOfferFailed();

    PopUpManager* m_pPopUpManager = nullptr;
    MultiPlayerBettingLayer* m_pBettingLayer = nullptr; ///< While the lobby is open.
    MenuSplash* m_pMenuSplash = nullptr;                ///< While the intro is shown.

    Node* m_pTopBar = nullptr;
    PlayerBadge* m_pPlayerBadge = nullptr;
    CoinCounter* m_pCoinCounter = nullptr;
    TicketBadge* m_pFreeCoinsBadge = nullptr;
    CMenuItemImage* m_pFreeCoinsButton = nullptr;
    Node* m_pTitleBar = nullptr;
    Node* m_pTitle = nullptr;
    Menu* m_pTitleMenu = nullptr;
    Menu* m_pModeMenu = nullptr;
    std::vector<MenuItem*> m_buttons;
    /// Each label that follows the language, with its tag.
    std::vector<std::pair<Label*, std::string_view>> m_translatedLabels;

    bool m_bTouchOn = true;
    bool m_bIsUpdateCoinEvent = false;
    bool m_bIsScreenShotRequired = false;
    bool m_bIsPollingPaused = false; ///< The free-coins hub is up: polled answers wait.
    bool m_bIsLeaving = false;
    PopUpType m_waitingPopUp = PopUpType::None; ///< Opens once the not-saved notice has been closed.
};

} // namespace quillo
