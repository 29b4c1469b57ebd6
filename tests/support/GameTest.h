#pragma once

#include "core/popup/PopUpManager.h"
#include "core/ui/Kit.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quillo {

/// The error lines logged while it lives.
class LoggedErrors {
public:
    LoggedErrors();
    ~LoggedErrors();
    LoggedErrors(const LoggedErrors&) = delete;
    LoggedErrors& operator=(const LoggedErrors&) = delete;

    /// Those since the last take.
    std::vector<std::string> take() { return std::exchange(m_lines, {}); }

private:
    std::vector<std::string> m_lines;
};

/// The fixture of every test that plays the game.
class GameTest : public testing::Test, public TestGame {
protected:
    /// Taps the button that carries this text or picture; fails the test if there is none.
    void press(std::string_view textOrImage);
    /// Taps a share button with a tap that lasts no frame. The picture with which the host is asked to share, if it is
    /// asked.
    std::optional<std::string> pressToShare(Vec2 shareButton);
    /// That, and checks that the picture is the screen as it was at the press.
    void expectShareOfTheScreen(std::string_view shareButton);
    /// The screen as a PNG.
    std::string pictureOfTheScreen();
    /// Has the screen open a pop-up as it would itself, and waits until that has slid in.
    void open(PopUpType type);
    /// Waits out a slide, and the slide-in of any pop-up that follows it.
    void settle();
    /// Waits until the pop-up's buttons take touches.
    void waitUntilShown(const PopUp& popUp);
    /// The type of the pop-up that is up, or None.
    PopUpType openPopUp() const;
    static int storedCoins();
    /// The counters of the statistics document as its file holds them, by member: "CoinsCount" and so on.
    std::map<std::string, int> countersInTheDocument() const;
    /// The same counters as the store holds them.
    static std::map<std::string, int> countersInTheStore();

    /// From here on, counts the steps in which a board of this mode is in play: the time that the player has played.
    void clockPlayIn(eGameMode mode);
    double secondsPlayed() const { return static_cast<double>(m_playSteps) / StepsPerSecond; }
    /// The seconds that the achievements have been told of, as their first condition on the time counts them.
    static float timeToldToAchievements();

private:
    int m_playSteps = 0;
};

} // namespace quillo
