/*
 * Builds the career's scene: the board first, then its HudLayer.
 */
#include "board/GameScene.h"

#include "board/HudLayer.h"

namespace quillo {

GameScene::GameScene() : BoardScene(GAME_CAREER)
{
    addBoardWith<HudLayer>();
}

} // namespace quillo
