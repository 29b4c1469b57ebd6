/*
 * Builds one puzzle's board with a RushHudLayer and stores that the mode has been played.
 */
#include "challenge/RushGameScene.h"

#include "challenge/RushHudLayer.h"
#include "core/StoreKeys.h"
#include "versus/MultiPlayer.h"

namespace quillo {

RushGameScene::RushGameScene() : BoardScene(GAME_RUSH)
{
    MultiPlayer::getInstance()->readDataIfRequested();
    store().setBool(key::PlayedRush, true);
    addBoardWith<RushHudLayer>();
}

} // namespace quillo
