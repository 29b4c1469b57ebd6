/*
 * Puts a SpecialHudLayer on a board scene in the special mode.
 */
#include "challenge/SpecialGameScene.h"

#include "challenge/SpecialHudLayer.h"

namespace quillo {

SpecialGameScene::SpecialGameScene() : BoardScene(GAME_SPECIAL)
{
    addBoardWith<SpecialHudLayer>();
}

} // namespace quillo
