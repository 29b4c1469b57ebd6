#pragma once

namespace quillo {

class MultiplayerHud;

/// The simulated opponent of one puzzle. It answers, times out, taunts, leaves and returns, as paced by the counters of
/// MultiPlayer, and it watches the player's connection. All that it shows and waits for runs on the display, which owns
/// it.
class PlayerOpponentManager {
public:
    /// Decides whether the opponent leaves or taunts on this puzzle.
    explicit PlayerOpponentManager(MultiplayerHud& hud);

    /// Decides whether the first answer is a time-out, and when it comes.
    void setAITime();
    /// A second of play has passed.
    void reduceAITime();
    /// A step of play; `countdown` is the whole seconds left of the puzzle's twenty.
    void updateOpponentState(int countdown);

    /// The player has solved the puzzle.
    void playerAnsweredSounds();
    /// Clears the points of the match and asks for a new question list.
    static void reinitializeStats();

    /// Drops a notice that the opponent has left over the screen and returns to the menu, with no result and no pot.
    void opponentHasleftForSomeReason();
    static void jumpToMainscreenAfteropponentleft();
    static void jumptomainAfterplayerlost();

private:
    void checkForOpponentLeavingCondition();
    void DecideOpponentProgression();
    void decideStartingTime();

    void OpponentAnswered();
    void timeOut();
    void PlayerWin();

    // The opponent leaves, and may come back.
    void OpponentTerminationCondition();
    void opponentLeftUnnowingly();
    void CheckingConditionForReconnection();
    void waitingScreenFor5secs();
    void countDownDone();
    void countDownDoneAction();
    void PlayerDirectlyWinSinceOpponentLeft();

    // The player's own connection drops.
    /// True if it has, and play has been stopped for it.
    bool checkForInterruption();
    void internetNotAvailableScreen();
    void playerDisconnectedForNoInternet();

    void reopenShutter();
    void resumeGamePlay();
    void after(float seconds, void (PlayerOpponentManager::*step)());

    MultiplayerHud& m_hud;
    int m_iAnswerCountdown = 0; ///< Whole seconds of play until the next answer.
    bool m_bLeaving = false;
    bool m_bReconnecting = false;
    bool m_bTimeOver = false; ///< The first answer is a time-out.
    bool m_bTauntPending = false;
};

} // namespace quillo
