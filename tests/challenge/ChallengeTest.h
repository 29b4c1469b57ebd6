#pragma once

#include "board/GameLayer.h"
#include "board/LifeBarParentLayer.h"
#include "challenge/RushHudLayer.h"
#include "progress/SessionManager.h"
#include "support/GameTest.h"
#include "support/Playing.h"

namespace quillo {

/// Plays challenge runs, starting from the main menu's button.
class ChallengeTest : public GameTest {
protected:
    /// High enough that no run of these tests levels up, unless it asks to.
    static constexpr int HighLevel = 9;

    /// Launches with this balance and starts a run.
    void startRun(int coins, const Callback& prepare = {})
    {
        launchAsRegular([&] {
            store().setInt(key::Coins, coins);
            store().setInt(key::FreeHintCount, 0);
            store().setInt(key::PlayerLevel, HighLevel);
            store().setBool(key::StatsApplied, true);
            if (prepare)
                prepare();
        });
        enterChallenge();
    }

    void enterChallenge()
    {
        press("RushIcon.png");
        ASSERT_TRUE(waitUntilPlayable(*this));
    }

    /// Solves that many puzzles, and waits for the next.
    void solve(int puzzles = 1)
    {
        for (int i = 0; i < puzzles; ++i) {
            ASSERT_TRUE(solveByTaps(*this));
            wait(1);
            ASSERT_TRUE(waitUntilPlayable(*this));
        }
    }

    /// Waits until the pop-up has slid in.
    bool waitFor(PopUpType type)
    {
        return waitUntil([&] { return openPopUp() == type && popUps()->isAtRest(); });
    }

    /// Ends the run with the back key, and waits until the results take input.
    void quitToResults()
    {
        pressBack();
        pressBack();
        ASSERT_TRUE(waitFor(PopUpType::RushComplete));
        wait(0.6);
    }

    float gauge() const { return find<LifeBarParentLayer>()->getSpritefill(); }
    static int score() { return session().getCollectedItemCount(COLLECTED_SCORE); }
};

} // namespace quillo
