#pragma once

#include "board/GameScene.h"
#include "board/HudLayer.h"
#include "support/GameTest.h"
#include "support/Playing.h"

namespace quillo {

class EconomyTest : public GameTest {
protected:
    static constexpr int StartingCoins = 125;
    static constexpr Vec2 OutsideThePopUp{20, 500};

    /// Goes from the main menu to a career puzzle.
    void enterCareer()
    {
        director().replaceScene(make<GameScene>());
        step();
        ASSERT_TRUE(waitUntilPlayable(*this));
    }

    /// Has the career screen celebrate a level, and waits until the buttons work.
    void openLevelUp()
    {
        setGameState(eGameState::Answered);
        find<HudLayer>()->LoadOtherPopUp(result::LevelUp);
        wait(3.1);
    }

    /// Lets the calendar run on, and the countdowns notice.
    void passTime(std::time_t seconds)
    {
        advanceClock(seconds);
        wait(1);
    }

    int analytics(const std::string& words) const { return script.count("postAnalyticsEvents " + words); }
};

} // namespace quillo
