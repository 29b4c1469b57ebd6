/*
 * Lays the backdrop, adds the board above it and introduces board and display to each other, since
 * neither can reach the other while being built.
 */
#include "board/BoardScene.h"

#include "board/GameLayer.h"
#include "core/ui/Palette.h"
#include "engine/scene/ColorLayer.h"

namespace quillo {

BoardScene::BoardScene(eGameMode mode)
{
    me_eGameMode = mode;
    addChild(make<ColorLayer>(palette::Backdrop));
}

GameLayer& BoardScene::addBoard()
{
    return *addChild(make<GameLayer>());
}

void BoardScene::link(GameLayer& board, BoardDisplay& display)
{
    board.setHudLayer(&display, me_eGameMode);
    display.setGameLayer(&board);
}

} // namespace quillo
