#include "board/HudLayer.h"
#include "core/popup/PopUpRules.h"
#include "core/ui/Kit.h"

#include <algorithm>

namespace quillo {

namespace {

constexpr float Slide = PopUpStage::SlideSeconds;
/// A touch that begins this close to the left edge may pull out the side drawer.
constexpr float DrawerGrip = 8;

class CareerRules final : public PopUpRules {
public:
    CareerRules(PopUpManager& manager, HudLayer& hud) : PopUpRules(manager), m_hud(hud) {}

    void CreateUpdateCoinEvent() override { m_hud.CreateUpdateCoinEvent(); }

    void LoadOtherPopUpWithDelay(float delay, std::string_view name) override
    {
        m_hud.LoadOtherPopUpWithDelay(delay, name);
    }

    void setPlayEnabled(bool enabled) override
    {
        setGameState(enabled ? eGameState::Playing : eGameState::Paused);
        m_hud.setEnableUIButtons(enabled);
    }

    void onSettled() override { m_hud.setMenuPopUpStatus(false); }

    void onResult(std::string_view name) override
    {
        if (name == result::Close) {
            onClose();
        } else if (name == result::Home || name == result::SavedGames) {
            leaveForMenu();
        } else if (name == result::Skip) {
            m_manager.runAction(act::after(Slide, method(&m_hud, &HudLayer::OnSkipLevelDone)));
        } else if (name == result::DeepLink) {
            logInfo("\n Deeplinking\n");
            m_hud.navigateToPerticuilarMode();
        } else if (name == result::DeepLinkClose) {
            logInfo("\n Deeplinking CLOSE\n");
            m_hud.declinePromotion();
        }
    }

    void onRemoved(PopUpType closed) override
    {
        // The promotion stands before a closed shutter: play starts when that has opened, if at all.
        if (closed == PopUpType::DeepLink)
            return;
        m_hud.setEnableUIButtons(true);
        restorePolling(closed);
        if (closed == PopUpType::LevelUp) {
            setGameState(eGameState::Answered);
            m_hud.LoadNextPuzzle();
        } else {
            setGameStateUnlessAnswered(eGameState::Playing);
        }
    }

    void onBackKey() override
    {
        if (m_manager.getPopUp()) {
            const bool heldByTutorial = m_hud.IsTutorial() && gameState() != eGameState::Answered;
            if (!m_manager.mayDismiss() || heldByTutorial || type() == PopUpType::LevelUp)
                return;
            if (type() == PopUpType::Language && gameState() == eGameState::Answered)
                leaveForMenu();
            else
                dismiss();
        } else if (gameState() == eGameState::Playing) {
            m_hud.OnBackButtonPressed();
        } else {
            hurry();
        }
    }

    bool onTouchBegan(Vec2 point) override
    {
        if (type() == PopUpType::None) {
            m_swipeStart = point.x;
            hurry();
        } else if (type() == PopUpType::LevelUp || me_bIsMiniRollStart) {
            return false;
        } else if (isDismissingTap(point)) {
            dismiss();
        }
        return true;
    }

    void onTouchMoved(Vec2 point) override
    {
        if (type() == PopUpType::None) {
            if (m_swipeStart <= DrawerGrip && point.x >= DrawerGrip && gameState() == eGameState::Playing) {
                m_hud.setMenuPopUpStatus(true);
                setPlayEnabled(false);
                m_drawerOffset = 0;
                m_manager.beginDrawerDrag();
            }
        } else if (isDraggingDrawer()) {
            m_drawerOffset = std::clamp(point.x - DrawerGrip, 0.0F, PopUpManager::DrawerWidth);
            m_manager.dragDrawer(m_drawerOffset);
        }
    }

    void onTouchEnded() override
    {
        if (!isDraggingDrawer())
            return;
        const bool farEnough = m_drawerOffset >= PopUpManager::DrawerWidth / 2;
        m_manager.PopUpTransitionAnimation(farEnough ? PopUpTransitionType::In : PopUpTransitionType::Out);
    }

private:
    /// Whether the open pop-up has taken the board's puzzle away.
    bool endsPuzzle() const
    {
        return type() == PopUpType::MorePuzzle || (type() == PopUpType::Language && m_hud.IsOtherLanguageSelected());
    }

    bool isDraggingDrawer() const
    {
        return type() == PopUpType::SideDrawer && m_hud.IsMenuPopUp() && m_manager.isAtRest();
    }

    void onClose()
    {
        if (type() == PopUpType::LevelUp) {
            m_manager.dismissAtOnce();
            return;
        }
        if (endsPuzzle())
            host().UpdateNotificationText();
        dismiss();
    }

    void dismiss()
    {
        if (type() == PopUpType::DeepLink) {
            m_hud.declinePromotion();
        } else if (endsPuzzle()) {
            leaveForMenu();
        } else {
            m_hud.UpdateGameData();
            slideOut();
        }
    }

    void leaveForMenu() { m_hud.UnloadPopUpAndGoBackToMainMenu(Slide, true); }

    void hurry()
    {
        if (m_hud.IsContinue())
            m_hud.OnAnswerWordAnimationCompleted();
    }

    HudLayer& m_hud;
    float m_swipeStart = 0;
    float m_drawerOffset = 0;
};

} // namespace

std::unique_ptr<PopUpRules> makeCareerRules(PopUpManager& manager, Layer& owner)
{
    return std::make_unique<CareerRules>(manager, static_cast<HudLayer&>(owner));
}

} // namespace quillo
