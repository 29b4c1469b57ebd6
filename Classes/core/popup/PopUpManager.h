#pragma once

#include "core/popup/PopUpStage.h"
#include "core/popup/PopUpType.h"

#include <memory>

namespace quillo {

class PopUpRules;

/// The screen that owns a pop-up manager. The versus screens have none.
enum class eScreenType { Menu = 1, Career, Rush, Special };

enum class PopUpTransitionType { In, Out };

/// Opens a screen's pop-ups by type, and turns their results, the back key and outside taps into actions. What those
/// actions are on each screen is in its PopUpRules.
class PopUpManager final : public PopUpStage {
public:
    /// `owner` is the MenuLayer, HudLayer, RushHudLayer or SpecialHudLayer that `screen` names, and the manager's
    /// parent.
    PopUpManager(Layer& owner, eScreenType screen);
    ~PopUpManager() override;

    /// The type of the pop-up that is up, also while it is closing.
    PopUpType getPopUpType() const { return m_ePopUpType; }
    /// Whether the manager is idle: false only while a pop-up slides in.
    bool IsPopUpAnimation() const { return !isSlidingIn(); }
    /// Whether a pop-up is up, or about to follow the one that has just gone.
    bool isBusy() const { return getPopUp() || m_followUpDue; }
    /// Whether the back key or an outside tap may close the pop-up now.
    bool mayDismiss() const;

    /// The caller has switched its own buttons off. A pop-up asked for while another is up waits for that to go.
    void LoadPopUp(PopUpType type);
    void PopUpTransitionAnimation(PopUpTransitionType transition);
    /// Takes a full-screen pop-up away on the next action step, without a slide.
    void dismissAtOnce();
    /// Slides the pop-up out and has the screen open the named one after it.
    void LoadOtherPopUp(std::string_view name);

    /// The player lacks coins: pauses the screen, and shows the host's offer of the day or else our own.
    void CheckOptionForEarnCoins();
    void setGamePlayAndEnableButtons(bool enable);

    /// Acts on the open pop-up's result name.
    void PopUpCallBack();
    /// The back key.
    void OnKeyButtonPressed();
    /// Points are design points. True if the touch was taken.
    bool OnTouchBegan(Vec2 point);
    /// On the career screen these pull the side drawer out from the left edge.
    void OnTouchMoved(Vec2 point);
    void OnTouchEnded(Vec2 point);
    void OnTouchCancelled(Vec2 point);

    /// The side drawer under a finger: it is built off screen, and then follows up to its full width.
    void beginDrawerDrag();
    void dragDrawer(float offset);

    static constexpr float DrawerWidth = 320;

private:
    void UnLoadPopUp();
    void CheckWithUpdateCoinEvent();
    void setPopUpAnimationCompleted();
    void askForHelp();
    static bool IsPromotionAvailable();
    static void quitGame();

    std::unique_ptr<PopUpRules> m_rules;
    PopUpType m_ePopUpType = PopUpType::None;
    PopUpType m_waiting = PopUpType::None;
    bool m_followUpDue = false;
};

} // namespace quillo
