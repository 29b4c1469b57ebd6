#pragma once

#include "board/BoardDisplay.h"
#include "core/Globals.h"
#include "engine/scene/Scene.h"

namespace quillo {

/// The scene of one puzzle, in any mode: a backdrop, the board and the mode's display.
///
///     GameScene::GameScene() : BoardScene(GAME_CAREER)
///     {
///         addBoardWith<HudLayer>();
///     }
class BoardScene : public Scene {
protected:
    /// Sets me_eGameMode and lays the backdrop.
    explicit BoardScene(eGameMode mode);

    /// Builds the board, which loads its puzzle, then the display, and links the two.
    template <class Display>
    void addBoardWith()
    {
        GameLayer& board = addBoard();
        link(board, *addChild(make<Display>()));
    }

private:
    GameLayer& addBoard();
    static void link(GameLayer& board, BoardDisplay& display);
};

} // namespace quillo
