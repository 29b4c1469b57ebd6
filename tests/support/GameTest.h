#pragma once

#include "core/popup/PopUpManager.h"
#include "core/ui/Kit.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace quillo {

/// The fixture of every test that plays the game.
class GameTest : public testing::Test, public TestGame {
protected:
    /// Taps the button that carries this text or picture; fails the test if there is none.
    void press(std::string_view textOrImage);
    /// Has the screen open a pop-up as it would itself, and waits until that has slid in.
    void open(PopUpType type);
    /// Waits out a slide, and the slide-in of any pop-up that follows it.
    void settle();
    /// The type of the pop-up that is up, or None.
    PopUpType openPopUp() const;
    static int storedCoins();

    /// From here on, counts the steps in which a board of this mode is in play: the time that the player has played.
    void clockPlayIn(eGameMode mode);
    double secondsPlayed() const { return static_cast<double>(m_playSteps) / StepsPerSecond; }
    /// The seconds that the achievements have been told of, as their first condition on the time counts them.
    static float timeToldToAchievements();

private:
    int m_playSteps = 0;
};

} // namespace quillo
