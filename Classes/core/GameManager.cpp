/*
 * Gives all callers one shared state of play, through free functions that spare them the instance.
 */
#include "core/GameManager.h"

#include "core/Singleton.h"

namespace quillo {

GameManager* GameManager::m_PtrGameManager = nullptr;

GameManager* GameManager::getInstance()
{
    return instanceIn(m_PtrGameManager);
}

eGameState gameState()
{
    return GameManager::getInstance()->getGameState();
}

void setGameState(eGameState state)
{
    GameManager::getInstance()->SetGameState(state);
}

void setGameStateUnlessAnswered(eGameState state)
{
    // Only a direct setGameState leads out of Answered.
    if (gameState() != eGameState::Answered)
        setGameState(state);
}

} // namespace quillo
