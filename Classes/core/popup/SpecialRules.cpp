/*
 * Lets pop-ups slide out on Close, the back key or an outside tap, except the completion one,
 * which ignores all three. Once a pop-up is gone, onRemoved() enables the buttons and puts the
 * game back into play. With nothing open, a tap cuts the wait after a solve short.
 */
#include "challenge/SpecialHudLayer.h"
#include "core/Globals.h"
#include "core/popup/UntimedRules.h"

namespace quillo {

namespace {

class SpecialRules final : public UntimedRules<SpecialHudLayer> {
public:
    using UntimedRules::UntimedRules;

    void onResult(std::string_view name) override
    {
        if (name == result::Close && !isCompletion())
            slideOut();
        else if (name == result::Home)
            m_screen.OnBackButtonPressed();
    }

    void onRemoved(PopUpType closed) override
    {
        m_screen.setEnableUIButtons(true);
        restorePolling(closed);
        // A solved puzzle stays Answered when a pop-up closes over it; setting Playing here would
        // reopen it.
        if (closed != PopUpType::SpecialComplete && gameState() != eGameState::Answered) {
            logInfo("\n m_ePopUpType != POPUP_SPECIAL_COMPLETE \n");
            setGameState(eGameState::Playing);
        }
    }

    bool onTouchBegan(Vec2 point) override
    {
        if (type() == PopUpType::None)
            hurry();
        else if (isCompletion() || me_bIsMiniRollStart)
            return false;
        else if (isDismissingTap(point))
            slideOut();
        return true;
    }

private:
    bool isCompletion() const { return type() == PopUpType::SpecialComplete; }

    void onBackKeyOverPopUp() override
    {
        if (!isCompletion())
            slideOut();
    }
};

} // namespace

std::unique_ptr<PopUpRules> makeSpecialRules(PopUpManager& manager, Layer& owner)
{
    return std::make_unique<SpecialRules>(manager, owner);
}

} // namespace quillo
