/*
 * Steers a run while pop-ups come and go, turning results, back key presses and outside taps into
 * the next step of RushHudLayer. Where a step follows a pop-up, BackToGameWithDelay() slides the
 * pop-up out and the screen takes the step after a delay. The type of the open pop-up picks the
 * step, so it is read before the slide starts. Closing a level-up differs: it is dismissed at
 * once, and onRemoved() answers by loading RushComplete.
 */
#include "challenge/RushHudLayer.h"
#include "core/popup/PopUpRules.h"
#include "core/ui/Kit.h"

namespace quillo {

namespace {

constexpr float Slide = PopUpStage::SlideSeconds;

class RushRules final : public ScreenRules<RushHudLayer> {
public:
    using ScreenRules::ScreenRules;

    void onResult(std::string_view name) override
    {
        if (name == result::Close)
            onClose();
        else if (name == result::Home)
            leaveForMenu();
        else if (name == result::Replay)
            BackToGameWithDelay(Slide, method(&m_screen, &RushHudLayer::OnWordCompleted));
    }

    void onRemoved(PopUpType closed) override
    {
        if (closed == PopUpType::LevelUp)
            m_manager.LoadPopUp(PopUpType::RushComplete);
    }

    void onBackKey() override
    {
        if (m_manager.getPopUp()) {
            // While a pop-up is open the key never reaches the run, even if the pop-up may not be
            // dismissed.
            if (m_manager.mayDismiss())
                dismiss();
        } else if (gameState() == eGameState::Playing && !m_screen.IsBackDisable()) {
            giveUpOnSecondPress();
        }
    }

    bool onTouchBegan(Vec2 point) override
    {
        if (isDismissingTap(point))
            dismiss();
        return isCoinPopUp() || type() == PopUpType::RushComplete;
    }

private:
    /// One of those that interrupt a run, which goes on afterwards.
    bool isCoinPopUp() const
    {
        using enum PopUpType;
        const PopUpType open = type();
        return open == NotEnoughCoins || open == FreeCoins || open == BuyCoins || open == MiniRoll ||
               open == DailyBonus;
    }

    void onClose()
    {
        if (isCoinPopUp()) {
            m_screen.UpdateCoins();
            resumeRun(0.75);
        } else if (type() == PopUpType::Revive) {
            BackToGameWithDelay(0.1, method(&m_screen, &RushHudLayer::OnGameOver));
        } else if (type() == PopUpType::LevelUp) {
            m_manager.dismissAtOnce();
        } else {
            // RushComplete ends here, as does any type not named above.
            leaveForMenu();
        }
    }

    /// The back key or an outside tap. The revive offer and the level-up leave only by their own buttons.
    void dismiss()
    {
        if (isCoinPopUp())
            resumeRun(0.7);
        else if (type() == PopUpType::RushComplete)
            leaveForMenu();
    }

    void giveUpOnSecondPress()
    {
        // The first press sets the back status and shows the toast; a press that finds IsBack()
        // true pauses the game with OnGameOver as the callback.
        if (m_screen.IsBack()) {
            m_screen.OnGamePause(method(&m_screen, &RushHudLayer::OnGameOver));
        } else {
            m_screen.setBackStatus(true);
            host().ShowToastMessage(translate("PressToExit"));
        }
    }

    void resumeRun(float delay)
    {
        BackToGameWithDelay(delay, method(&m_screen, &RushHudLayer::OpenShutterAndStartGame));
    }

    void leaveForMenu() { BackToGameWithDelay(Slide, method(&m_screen, &RushHudLayer::OnBackButtonPressed)); }

    void BackToGameWithDelay(float delay, Callback next)
    {
        slideOut();
        // The wait runs on the screen, not on the pop-up, so the step does not depend on the
        // pop-up outliving its slide.
        m_screen.runAction(act::after(delay, std::move(next)), RushHudLayer::PendingStepAction);
    }
};

} // namespace

std::unique_ptr<PopUpRules> makeRushRules(PopUpManager& manager, Layer& owner)
{
    return std::make_unique<RushRules>(manager, owner);
}

} // namespace quillo
