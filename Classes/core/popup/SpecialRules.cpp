#include "challenge/SpecialHudLayer.h"
#include "core/GameManager.h"
#include "core/popup/PopUpRules.h"

namespace quillo {

namespace {

class SpecialRules final : public PopUpRules {
public:
    SpecialRules(PopUpManager& manager, SpecialHudLayer& hud) : PopUpRules(manager), m_hud(hud) {}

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

    void onResult(std::string_view name) override
    {
        if (name == result::Close && !isCompletion())
            slideOut();
        else if (name == result::Home)
            m_hud.OnBackButtonPressed();
    }

    void onRemoved(PopUpType closed) override
    {
        m_hud.setEnableUIButtons(true);
        restorePolling(closed);
        if (closed != PopUpType::SpecialComplete && gameState() != eGameState::Answered) {
            logInfo("\n m_ePopUpType != POPUP_SPECIAL_COMPLETE \n");
            setGameState(eGameState::Playing);
        }
    }

    void onBackKey() override
    {
        if (m_manager.getPopUp()) {
            if (m_manager.mayDismiss() && !isCompletion())
                slideOut();
        } else if (gameState() == eGameState::Playing) {
            m_hud.OnBackButtonPressed();
        } else {
            hurry();
        }
    }

    bool onTouchBegan(Vec2 point) override
    {
        if (isCompletion())
            return false;
        if (type() == PopUpType::None)
            hurry();
        else if (isDismissingTap(point))
            slideOut();
        return true;
    }

private:
    bool isCompletion() const { return type() == PopUpType::SpecialComplete; }

    void hurry()
    {
        if (m_hud.IsContinue())
            m_hud.OnAnswerWordAnimationCompleted();
    }

    SpecialHudLayer& m_hud;
};

} // namespace

std::unique_ptr<PopUpRules> makeSpecialRules(PopUpManager& manager, Layer& owner)
{
    return std::make_unique<SpecialRules>(manager, static_cast<SpecialHudLayer&>(owner));
}

} // namespace quillo
