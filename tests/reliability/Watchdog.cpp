/*
 * Turns broken game rules into test failures. While a watchdog lives, error lines in the log fail
 * the running test, and each look at the screen checks a list of rules against the stored coins,
 * the game's globals and the recorded sounds. A rule may have a grace period in seconds, which is
 * counted in steps from look to look, and one look without the fault starts its count again.
 */
#include "reliability/Watchdog.h"

#include "board/GameLayer.h"
#include "board/LevelManager.h"
#include "core/ui/Kit.h"
#include "engine/base/Log.h"
#include "reliability/Screen.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace quillo {

Watchdog::Watchdog(const TestGame& game) : m_game(game)
{
    setLogSink([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            ADD_FAILURE() << "logged: " << line;
    });
}

Watchdog::~Watchdog()
{
    // The sink is shared, so the end of one watchdog would also silence another that is still
    // alive.
    setLogSink({});
}

void Watchdog::inspect(const Screen& screen, bool hostOwesAnswer)
{
    const int coins = store().getInt(key::Coins);
    const bool covered = !screen.popUps.empty();
    const bool playing = screen.board && gameState() == eGameState::Playing;

    forbid(screen, "a negative balance", coins < 0);
    forbid(screen, "a balance in memory that is not the stored one", screen.balance && me_iCoinCount != coins);
    forbid(screen, "a balance on screen that is not the stored one",
           screen.balance && !covered && screen.balance->getString() != std::to_string(coins), 1);
    forbid(screen, "two pop-ups at once", screen.popUps.size() > 1);
    forbid(screen, "a button that is on under a pop-up", covered && screen.liveScreenButtons > 0, 1);
    forbid(screen, "play that goes on out of sight", playing && (covered || screen.shutterIsDown), 1);
    forbid(screen, "a board that takes no letter", playing && screen.board->getLevelManager()->isAnswerLocked(), 2);
    // A match has only the taunt button, which the opponent's point switches off.
    forbid(screen, "a board whose buttons are off",
           playing && screen.liveButtons.empty() && me_eGameMode != GAME_MULTIPLAYER, 2);
    forbid(screen, "a board that stays paused", screen.board && !covered && !playing && !hostOwesAnswer, 20);
    forbid(screen, "a pop-up whose buttons stay off", covered && screen.liveButtons.empty() && !hostOwesAnswer, 15);
    forbid(screen, "a menu whose buttons stay off", screen.isBareMenu() && !screen.isIdleMenu() && !hostOwesAnswer, 5);
    forbid(screen, "a back key that stays dead", !me_IsBack && !hostOwesAnswer, 1);

    const RecordingAudio& sounds = m_game.platform->sounds;
    forbid(screen, "a clock that ticks on in the menu",
           screen.isBareMenu() && !(sounds.music.empty() && sounds.looping.empty()), 1);
}

void Watchdog::forbid(const Screen& screen, const char* fault, bool present, double graceSeconds)
{
    // The map compares pointers and not text, so a fault must come from the same literal at every
    // look. A new key starts at 0.
    int& steps = m_stepsPresent[fault];
    steps = present ? steps + StepsBetweenLooks : 0;
    // With no grace the first look counts 6 > 0 and fails at once. A test that has failed already
    // gets no further reports from here.
    if (steps > graceSeconds * TestGame::StepsPerSecond && !testing::Test::HasFailure())
        ADD_FAILURE() << fault << ", on " << screen.name();
}

} // namespace quillo
