#pragma once

#include "core/GameManager.h"
#include "core/popup/PopUpRules.h"

namespace quillo {

/// What the career and the special set have alike: a pop-up only pauses play, and a solved puzzle waits a moment.
template <class Hud>
class UntimedRules : public ScreenRules<Hud> {
public:
    using ScreenRules<Hud>::ScreenRules;

    void setPlayEnabled(bool enabled) final
    {
        setGameState(enabled ? eGameState::Playing : eGameState::Paused);
        m_screen.setEnableUIButtons(enabled);
    }

    void onBackKey() final
    {
        if (this->m_manager.getPopUp()) {
            if (this->m_manager.mayDismiss())
                onBackKeyOverPopUp();
        } else if (gameState() == eGameState::Playing) {
            m_screen.OnBackButtonPressed();
        } else {
            hurry();
        }
    }

protected:
    using ScreenRules<Hud>::m_screen;

    /// The open pop-up allows its dismissal.
    virtual void onBackKeyOverPopUp() = 0;

    /// Cuts the wait after a solve short.
    void hurry()
    {
        if (m_screen.IsContinue())
            m_screen.OnAnswerWordAnimationCompleted();
    }
};

} // namespace quillo
