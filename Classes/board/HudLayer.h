#pragma once

#include "board/SecondTicker.h"
#include "board/SoloDisplay.h"

#include <memory>
#include <optional>
#include <string>

namespace quillo {

class CMenuItemImage;
class LevelManager;
class PlayerBadge;
class TicketBadge;
class TutorialManager;
enum class PopUpType;

/// The career's display, one for each puzzle: the player, the coins, hint and skip, the shutter and the pop-ups.
class HudLayer final : public SoloDisplay {
public:
    /// Starts behind a closed shutter, with play paused until that has opened.
    HudLayer();
    ~HudLayer() override;

    // The board and the keyboard.

    void OnUpdateFrame(float dt) override;
    void OnTouchBegan(Vec2 point) override;
    void OnTouchMoved(Vec2 point);
    void OnTouchEnded(Vec2 point);
    void OnTouchCancelled(Vec2 point) override;
    void onKeyReleased(Key key) override;

    // Buttons.

    void setEnableUIButtons(bool on) override;
    void OnProfileButtonPressed();
    void OnHintButtonPressed();
    void OnSkipLevelButtonPressed();
    /// Leaves for the main menu.
    void OnBackButtonPressed();
    // No control that the player can see leads to these.
    void OnFreeCoinButtonPressed();
    void OnShareButtonPressed();
    void OnClearButtonPressed();
    void OnAddCoinButtonPressed();
    void OnMenuButtonPressed();
    void setClearButtonEnable(bool on);

    // Pop-ups.

    /// Opens the pop-up, or the host's screen, that a result name asks for. Other names do nothing.
    void LoadOtherPopUp(std::string_view name) override;
    /// With `slide`, the open pop-up slides out first.
    void UnloadPopUpAndGoBackToMainMenu(float delay, bool slide);
    /// Likewise, and then opens the shutter.
    void UnloadPopUpAndResumeGamePlay(float delay, bool slide);
    /// Shows what the pop-up that is about to close has changed.
    void UpdateGameData();
    /// Reads the stored coins and free hints, and shows them.
    bool IsOtherLanguageSelected() const;
    /// Whether the side drawer is being dragged.
    bool IsMenuPopUp() const { return m_bMenuPopUp; }
    void setMenuPopUpStatus(bool dragging) { m_bMenuPopUp = dragging; }

    // The promotion of another mode. Both do nothing unless its pop-up is up and not yet closing.

    void navigateToPerticuilarMode();
    void declinePromotion();

    // The end of the puzzle.

    /// Shows the answer, and a second later ends the puzzle without a reward. It charges nothing.
    void OnSkipLevelDone();
    void OnAnswerCompleted() override;
    /// Whether the pause after a solve is running.
    bool IsContinue() const { return m_bContinue; }
    /// Cuts that pause short.
    void OnAnswerWordAnimationCompleted();
    void LoadNextPuzzle();

    // Tutorials. The career starts none by itself.

    /// Made on first use.
    TutorialManager* getTutorialManager();
    bool IsTutorial() const { return m_bTutorial; }
    /// Also switches the timed cues and the skip offer on or off.
    void setTutorial(bool on);

private:
    /// As the promotion's pop-up reads it from the store.
    enum class Promotion { None, Challenge, Versus };
    /// The button that calls for attention.
    enum class Cue { None, Hint, Skip };

    // HudLayerLayout.cpp
    void buildTopBar();
    void buildHintAndSkip();
    void buildHiddenButtons();
    void CheckForButtonAnimation();
    void CheckForFreeCoinAnimation();
    void flyUpExperience();

    // HudLayer.cpp
    LevelManager& level() const;
    void openPopUp(PopUpType type);
    void unloadPopUpAnd(float delay, bool slide, Callback next);

    // HudLayerStart.cpp
    void beginPuzzle();
    bool schedulePromotion();
    void addPromotionPopup();
    bool isPromotionOpen() const;
    void resumeGame();
    void startGame();

    // HudLayerPlay.cpp
    static bool isBeginner();
    void countSeconds(float dt);
    void endSharePause(float dt);
    void setCue(Cue cue);
    void offerSkip();
    bool isSkipping() const { return m_bSkipped && !m_bAnswered; }
    void onSkipProceed();

    // HudLayerRewards.cpp
    void earnRewards();
    /// Marks the puzzle as played, in the store and the statistics, without a flush.
    void countPuzzle();
    void CheckForLevelUp();
    /// Stores that the puzzle was played, with its coins, experience and level and what the player paid for it, in one
    /// flush. Until then a kill leaves the player on this puzzle, unpaid. True if the level rose.
    bool bankRewards(int price = 0);
    void reportAchievements() const;
    void reportAnalytics() const;

    std::unique_ptr<TutorialManager> m_pTutorialManager;
    PlayerBadge* m_pPlayerBadge = nullptr;
    Menu* m_pMenu = nullptr;
    CMenuItemImage* m_pSkipButton = nullptr;
    CMenuItemImage* m_pClearButton = nullptr;
    TicketBadge* m_pTicketBadge = nullptr;

    std::string m_sStartLanguage;
    bool m_bTutorial = false;
    bool m_bMenuPopUp = false;
    bool m_bPromotionPending = false; ///< From the start of the puzzle until the promotion's pop-up starts to close.
    Promotion m_iPromotionMode = Promotion::None;

    SecondTicker m_secondTicker;
    int m_iPuzzleSeconds = 0;
    Cue m_iCueStage = Cue::None;
    bool m_bCuesOn = true;
    bool m_bSkipOfferDue = true;
    bool m_bReenableDue = false; ///< The buttons are off for a moment after a share.
    float m_fReenableTimer = 0;

    int m_iHintsUsed = 0;
    int m_iPuzzleXP = 0;
    int m_iPuzzleCoins = 0;
    bool m_bSkipped = false;
    bool m_bAnswered = false;
    std::string m_sSolvedLevel; ///< The analytics label of this puzzle, kept when the counter moves on to the next.
    std::optional<bool> m_levelRose; ///< Once the puzzle is banked: whether the level rose.
    bool m_bContinue = false;
};

} // namespace quillo
