/*
 * Puts up one tutorial overlay, holds play while it is shown and stores that it is done. An
 * overlay goes through three states: entering, when presses are ignored; waiting, once its
 * callback has set m_bTouchOn; and leaving, until its animation calls RemoveTutorial.
 */
#include "board/TutorialManager.h"

#include "board/HudLayer.h"
#include "board/TutorialClue.h"
#include "board/TutorialHint.h"
#include "core/ui/Kit.h"

namespace quillo {

TutorialManager::TutorialManager(HudLayer& hud) : m_hud(hud) {}

void TutorialManager::CreateTutorialWithType(TutorialType type)
{
    if (m_pTutorial || type == TutorialType::None)
        return;
    const Callback onShown = method(this, &TutorialManager::setTouchOn);
    if (type == TutorialType::Clue)
        m_pTutorial = m_hud.addChild(make<TutorialClue>(onShown), {.z = 2});
    else
        m_pTutorial = m_hud.addChild(make<TutorialHint>(onShown), {.z = 2});

    m_eType = type;
    m_bTouchOn = false;
    setGameState(eGameState::Paused);
    // The hint overlay waits for a press of the hint button, so the buttons must stay on for it.
    m_hud.setEnableUIButtons(type == TutorialType::Hint);
}

void TutorialManager::OnTouchBegan()
{
    dismiss(TutorialType::Clue);
}

void TutorialManager::OnHintButtonPressed()
{
    if (dismiss(TutorialType::Hint))
        m_hud.setTutorial(false);
}

bool TutorialManager::dismiss(TutorialType type)
{
    // The type is tested first, so a press for the other overlay does not use up the flag. Once
    // the flag is taken, a second press returns false while the overlay leaves.
    if (m_eType != type || !takeFlag(m_bTouchOn))
        return false;
    m_pTutorial->AnimateAlphaSprite(method(this, &TutorialManager::RemoveTutorial));
    return true;
}

void TutorialManager::RemoveTutorial()
{
    if (!m_pTutorial)
        return;
    std::exchange(m_pTutorial, nullptr)->removeFromParent();
    m_hud.setEnableUIButtons(true);
    logInfo("\n********TutorialManager::RemoveTutorial***************\n");
    setGameState(eGameState::Playing);

    // The type is None again before m_hud is called, so an OnHintButtonPressed that comes back
    // here dismisses nothing.
    if (std::exchange(m_eType, TutorialType::None) == TutorialType::Clue) {
        me_bTutorialClue = false;
        store().setBool(key::TutorialClue, false);
        if (me_bTutorialAnswer)
            m_hud.setTutorial(false);
    } else {
        me_bTutorialHint = false;
        store().setBool(key::TutorialHint, false);
        m_hud.OnHintButtonPressed();
    }
}

} // namespace quillo
