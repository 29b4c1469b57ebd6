#pragma once

#include "board/GameLayer.h"
#include "board/HudLayer.h"
#include "board/LevelManager.h"
#include "support/GameTest.h"
#include "support/Playing.h"

namespace quillo {

class BoardTest : public GameTest {
protected:
    /// A place that is neither a tile nor near one.
    static constexpr Vec2 BareCorner{40, 60};

    /// Launches as a regular player, presses Play, and waits for play to start.
    void startCareer(const Callback& prepare = {});
    /// Starts the career on a puzzle with these words, given as in a level file: R"("B,O,O,K")".
    void startOn(const std::string& words, const Callback& prepare = {});
    /// Builds the coming career puzzle at once, without ending this one.
    void reloadBoard();
    /// Waits through the end of a solved puzzle, and any level-up, until the next scene has been built.
    void waitForNextBoard();

    void pressHint() { press("HintIcon.png"); }
    void pressSkip() { press("SkipIcon.png"); }
    void tapSlot(std::size_t index);
    /// The row, with '_' for an empty slot.
    std::string row() const;
    int timesPlayed(std::string_view sound) const;

    GameLayer& board() const { return *find<GameLayer>(); }
    HudLayer& hud() const { return *find<HudLayer>(); }
    LevelManager& level() const { return *board().getLevelManager(); }
};

/// A `prepare` step that sets one stored number.
Callback with(const std::string& key, int value);

} // namespace quillo
