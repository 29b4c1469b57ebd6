#include "reliability/Watchdog.h"

#include "core/ui/Kit.h"
#include "engine/base/Log.h"
#include "reliability/Screen.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace quillo {

Watchdog::Watchdog()
{
    setLogSink([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            ADD_FAILURE() << "logged: " << line;
    });
}

Watchdog::~Watchdog()
{
    setLogSink({});
}

void Watchdog::inspect(const Screen& screen, bool hostOwesAnswer)
{
    const int coins = store().getInt(key::Coins);
    const bool covered = !screen.popUps.empty();
    const bool playing = gameState() == eGameState::Playing;

    forbid(screen, "a negative balance", coins < 0);
    forbid(screen, "a balance in memory that is not the stored one", screen.balance && me_iCoinCount != coins);
    forbid(screen, "a balance on screen that is not the stored one",
           screen.balance && !covered && screen.balance->getString() != std::to_string(coins), 1);
    forbid(screen, "two pop-ups at once", screen.popUps.size() > 1);
    forbid(screen, "a button that is on under a pop-up", covered && screen.liveScreenButtons > 0, 1);
    forbid(screen, "play that goes on under a pop-up", covered && screen.hasBoard && playing, 1);
    forbid(screen, "a board that stays paused", screen.hasBoard && !covered && !playing && !hostOwesAnswer, 15);
}

void Watchdog::forbid(const Screen& screen, const char* fault, bool present, double graceSeconds)
{
    int& steps = m_stepsPresent[fault];
    steps = present ? steps + StepsBetweenLooks : 0;
    if (steps > graceSeconds * TestGame::StepsPerSecond && !testing::Test::HasFailure())
        ADD_FAILURE() << fault << ", on " << screen.name();
}

} // namespace quillo
