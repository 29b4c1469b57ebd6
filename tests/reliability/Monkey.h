#pragma once

#include "reliability/FickleHost.h"
#include "reliability/Watchdog.h"
#include "support/TestGame.h"

#include <set>

namespace quillo {

/// Plays the game at random under a watchdog's eye. A seed gives the same run every time.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    /// One event, and the pause after it. Gives the event's name.
    const char* act();
    /// Backs out of wherever the game is, and fails the test if that does not lead to the main menu.
    void goToMenu();

    /// By name, with the number of events that each has had.
    const std::map<std::string, int>& screensReached() const { return m_screens; }
    /// By scene, the languages in which a puzzle was answered.
    const std::map<std::string, std::set<std::string>>& languagesPlayed() const { return m_languages; }

private:
    /// Pure chance never wins a match or loses on time, so the monkey keeps to one manner for a while.
    enum Mood { Curious, Diligent, Frantic, Idle, MoodCount };

    struct Event {
        const char* name = nullptr;
        void (Monkey::*perform)() = nullptr;
        std::array<int, MoodCount> weight = {};
    };
    static const Event Events[];

    const Event& chooseEvent();
    void pass(int steps);
    Vec2 anyPoint();

    void play();
    void pressButton();
    void pressAnyButton();
    void tapTile();
    void answerWrongly();
    void tapAnywhere();
    void drag();
    void holdOrRelease();
    void pressBack();
    void type();
    void linger();
    void pause();
    void jumpClock();
    void changeConnection();
    void startMatch();
    void relaunch();
    void reinstall();

    TestGame m_game;
    Dice m_dice;
    FickleHost m_host;
    Watchdog m_watchdog{m_game};
    Mood m_mood = Curious;
    std::optional<Vec2> m_finger; ///< Where it is held down.
    bool m_inBackground = false;
    std::int64_t m_steps = 0;
    std::map<std::string, int> m_screens;
    std::map<std::string, std::set<std::string>> m_languages;
};

} // namespace quillo
