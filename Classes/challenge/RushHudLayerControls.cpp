/*
 * Turns taps, button presses and pop-up names into steps of the run. LoadOtherPopUp is the meeting
 * point: it opens a pop-up by name, or revives the run for the two names that mean that. Level-up
 * and results open in the Answered state, the coin offers in Paused. Play comes back through
 * OpenShutterAndStartGame, whose last step is startGame.
 */
#include "board/GameLayer.h"
#include "board/HintButton.h"
#include "board/LevelManager.h"
#include "challenge/RushHudLayer.h"
#include "challenge/RushTutorial.h"
#include "core/popup/PopUpManager.h"
#include "core/ui/Kit.h"
#include "core/ui/PlayerBadge.h"
#include "progress/SessionManager.h"

namespace quillo {

void RushHudLayer::setEnableUIButtons(bool enable)
{
    // The base switches the menu and the clear button; the badge's button is switched here on its
    // own.
    SideModeHud::setEnableUIButtons(enable);
    m_playerBadge->getButton().setEnabled(enable);
}

void RushHudLayer::OnHintButtonPressed()
{
    playClickSound();
    LevelManager& level = *m_pGameLayer->getLevelManager();
    // Tested before payment, so a press that cannot bring a hint costs nothing.
    if (!level.canTakeHint() || gameState() != eGameState::Playing || me_eGameMode != GAME_RUSH)
        return;

    // A paid hint is counted twice: in m_hintsUsed for this puzzle, and in the session for the
    // run, where OnGameOver reads it.
    if (m_pHintButton->payForHint()) {
        ++m_hintsUsed;
        session().UpdateCollectedItem(COLLECTED_HINTS, 1);
        UpdateCoins();
        level.onHintPressed();
        return;
    }
    setGameState(eGameState::Paused);
    setEnableUIButtons(false);
    stopAllSounds();
    m_pPopUpManager->CheckOptionForEarnCoins();
}

void RushHudLayer::LoadOtherPopUp(std::string_view name)
{
    // Both names go to revive() and open nothing. A name that matches no branch is mapped to a
    // type, and openCoinPopUp ignores all but its four coin types.
    if (name == result::Revive || name == result::Video)
        revive();
    else if (name == result::LevelUp)
        openPopUp(PopUpType::LevelUp, eGameState::Answered);
    else if (name == RGameComplete)
        openPopUp(PopUpType::RushComplete, eGameState::Answered);
    else if (name == result::NotEnoughQuillo)
        openPopUp(PopUpType::NotEnoughCoins, eGameState::Paused);
    else
        openCoinPopUp(popUpTypeNamed(name));
}

void RushHudLayer::LoadPopUp()
{
    // A delayed step left running could open the shutter and start play under the pop-up.
    stopActionsByTag(PendingStepAction);
    LoadOtherPopUp(result::NotEnoughQuillo);
}

void RushHudLayer::OnTouchBegan(Vec2 point)
{
    SideModeHud::OnTouchBegan(point);
    auto* tutorial = dynamic_cast<RushTutorial*>(getChildByTag(RushTutorial::Tag));
    // The flag is used up only when the overlay is there, and by one tap, so a second tap cannot
    // start the fade again.
    if (tutorial && std::exchange(m_tutorialDismissible, false))
        tutorial->AnimateAlphaSprite();
}

void RushHudLayer::RemoveTutorial()
{
    if (Node* tutorial = getChildByTag(RushTutorial::Tag))
        tutorial->removeFromParent();
    // Tagged as the pending step, so that LoadPopUp or OnGameOver can still cancel the start
    // within these 0.2 seconds.
    runAction(act::after(0.2, method(this, &RushHudLayer::OpenShutterAndStartGame)), PendingStepAction);
}

} // namespace quillo
