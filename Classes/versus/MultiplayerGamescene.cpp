/*
 * Sets up one versus puzzle: any requested question data is read and the mode is marked as played
 * before the board is added.
 */
#include "versus/MultiplayerGamescene.h"

#include "core/StoreKeys.h"
#include "versus/MultiPlayer.h"
#include "versus/MultiplayerHud.h"

namespace quillo {

MultiplayerGamescene::MultiplayerGamescene() : BoardScene(GAME_MULTIPLAYER)
{
    MultiPlayer::getInstance()->readDataIfRequested();
    store().setBool(key::PlayedMultiplayer, true);
    store().flush();
    addBoardWith<MultiplayerHud>();
}

} // namespace quillo
