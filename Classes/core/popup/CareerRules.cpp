/*
 * Decides how pop-ups over the career board affect the game. Results, the back key and taps come
 * in as callbacks; most ways of closing lead to dismiss(), which declines a promotion, leaves for
 * the menu or slides the pop-up out. Once the pop-up is gone, onRemoved() restores the controls
 * and the game state. The touch methods also pull out the side drawer: a touch records its start,
 * moves open and drag the drawer, and the release decides whether it stays.
 */
#include "board/HudLayer.h"
#include "core/popup/UntimedRules.h"
#include "core/ui/Kit.h"

#include <algorithm>

namespace quillo {

namespace {

constexpr float Slide = PopUpStage::SlideSeconds;
/// A touch that begins this close to the left edge may pull out the side drawer.
constexpr float DrawerGrip = 8;

class CareerRules final : public UntimedRules<HudLayer> {
public:
    using UntimedRules::UntimedRules;

    // Clearing this status ends the drag: isDraggingDrawer() needs it, so a settled drawer no
    // longer follows the finger.
    void onSettled() override { m_screen.setMenuPopUpStatus(false); }

    void onResult(std::string_view name) override
    {
        if (name == result::Close) {
            onClose();
        } else if (name == result::Home || name == result::SavedGames) {
            leaveForMenu();
        } else if (name == result::Skip) {
            // The level is skipped only after the time that a pop-up takes to slide.
            m_manager.runAction(act::after(Slide, method(&m_screen, &HudLayer::OnSkipLevelDone)));
        } else if (name == result::DeepLink) {
            logInfo("\n Deeplinking\n");
            m_screen.navigateToPerticuilarMode();
        } else if (name == result::DeepLinkClose) {
            logInfo("\n Deeplinking CLOSE\n");
            m_screen.declinePromotion();
        }
    }

    void onRemoved(PopUpType closed) override
    {
        // The promotion stands before a closed shutter: play starts when that has opened, if at all.
        if (closed == PopUpType::DeepLink)
            return;
        m_screen.setEnableUIButtons(true);
        restorePolling(closed);
        if (closed == PopUpType::LevelUp) {
            // The puzzle counts as answered before the next one is loaded.
            setGameState(eGameState::Answered);
            m_screen.LoadNextPuzzle();
        } else if (gameState() != eGameState::Answered) {
            // An answered puzzle keeps its state; otherwise closing a pop-up would set it back to
            // Playing.
            logInfo("\nm_ePopUpType != POPUP_LEVEL_UP \n");
            setGameState(eGameState::Playing);
        }
    }

    bool onTouchBegan(Vec2 point) override
    {
        if (type() == PopUpType::None) {
            m_swipeStart = point.x;
            hurry();
        } else if (type() == PopUpType::LevelUp || me_bIsMiniRollStart) {
            // Refuses the touch, so a tap can neither dismiss the level-up pop-up nor disturb a
            // running mini roll.
            return false;
        } else if (isDismissingTap(point)) {
            dismiss();
        }
        return true;
    }

    void onTouchMoved(Vec2 point) override
    {
        if (type() == PopUpType::None) {
            // The touch must start at the edge and then move inwards: a start at 5 and a move to
            // 12 opens the drawer, a start at 20 never does. This move only opens it; later moves
            // drag it.
            if (m_swipeStart <= DrawerGrip && point.x >= DrawerGrip && gameState() == eGameState::Playing) {
                m_screen.setMenuPopUpStatus(true);
                setPlayEnabled(false);
                m_drawerOffset = 0;
                m_manager.beginDrawerDrag();
            }
        } else if (isDraggingDrawer()) {
            // The grip is subtracted so that the drawer starts from nothing: a finger at 108 gives
            // an offset of 100. The clamp stops it at its full width.
            m_drawerOffset = std::clamp(point.x - DrawerGrip, 0.0F, PopUpManager::DrawerWidth);
            m_manager.dragDrawer(m_drawerOffset);
        }
    }

    void onTouchEnded() override
    {
        if (!isDraggingDrawer())
            return;
        // Exactly half the width is enough to open. If the finger lifts with no further move, the
        // offset is still 0 and the drawer goes back.
        const bool farEnough = m_drawerOffset >= PopUpManager::DrawerWidth / 2;
        m_manager.PopUpTransitionAnimation(farEnough ? PopUpTransitionType::In : PopUpTransitionType::Out);
    }

private:
    /// Whether the open pop-up has taken the board's puzzle away.
    bool endsPuzzle() const
    {
        return type() == PopUpType::MorePuzzle || (type() == PopUpType::Language && m_screen.IsOtherLanguageSelected());
    }

    bool isDraggingDrawer() const
    {
        // While the drawer is moving by itself the manager is not at rest, and finger moves are
        // ignored.
        return type() == PopUpType::SideDrawer && m_screen.IsMenuPopUp() && m_manager.isAtRest();
    }

    void onBackKeyOverPopUp() override
    {
        const bool answered = gameState() == eGameState::Answered;
        // The back key cannot skip the level-up pop-up, nor leave a tutorial pop-up before the
        // puzzle is answered.
        if (type() == PopUpType::LevelUp || (m_screen.IsTutorial() && !answered))
            return;
        if (type() == PopUpType::Language && answered)
            leaveForMenu();
        else
            dismiss();
    }

    void onClose()
    {
        if (type() == PopUpType::LevelUp) {
            m_manager.dismissAtOnce();
            return;
        }
        // Must come before dismiss(), which leaves for the menu in this case.
        if (endsPuzzle())
            host().UpdateNotificationText();
        dismiss();
    }

    void dismiss()
    {
        if (type() == PopUpType::DeepLink) {
            m_screen.declinePromotion();
        } else if (endsPuzzle()) {
            leaveForMenu();
        } else {
            m_screen.UpdateGameData();
            slideOut();
        }
    }

    void leaveForMenu() { m_screen.UnloadPopUpAndGoBackToMainMenu(Slide, true); }

    float m_swipeStart = 0;
    float m_drawerOffset = 0;
};

} // namespace

std::unique_ptr<PopUpRules> makeCareerRules(PopUpManager& manager, Layer& owner)
{
    return std::make_unique<CareerRules>(manager, owner);
}

} // namespace quillo
