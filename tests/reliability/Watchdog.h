#pragma once

#include <map>
#include <string>

namespace quillo {

class Screen;
class TestGame;

/// What must hold whatever the player and the host do. A breach fails the running test, as does any logged error.
class Watchdog {
public:
    /// Some rules may be broken for the length of a slide or a shutter, so looks have to come at this interval.
    static constexpr int StepsBetweenLooks = 6;

    explicit Watchdog(const TestGame& game);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void inspect(const Screen& screen, bool hostOwesAnswer);

private:
    void forbid(const Screen& screen, const char* fault, bool present, double graceSeconds = 0);

    const TestGame& m_game;
    std::map<const char*, int> m_stepsPresent; ///< For each fault, how long it has lasted.
};

} // namespace quillo
