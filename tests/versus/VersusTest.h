#pragma once

#include "support/GameTest.h"

namespace quillo {

class MultiplayerHud;

/// Plays the versus mode from the main menu, against an opponent who does nothing rare unless a test makes it due.
class VersusTest : public GameTest {
protected:
    static constexpr int Purse = 125;
    static constexpr int Fee = 25;
    static constexpr int Pot = 50;

    void launchWith(int coins = Purse);
    /// From the menu, until the stake list has slid in.
    void openLobby();
    /// From the menu, until the matching screen has slid in.
    void stake(int fee);
    /// From the menu, until the first puzzle is in play. `onPaid` may change the store before the puzzle is built.
    void startMatch(int fee = Fee, const Callback& onPaid = {});

    /// Solves the puzzle and waits for what follows: the next puzzle, or the result.
    void scorePoint();
    void giveUp();
    bool waitForResult(double seconds = 30);
    /// Goes home from the result as soon as it allows, and checks that the match was settled as `won`.
    void expectSettled(bool won, int purseBefore = Purse);

    MultiplayerHud* hud() const;
    bool isOnMenu() const;
    bool showsResult() const;
    int countCrosses() const;
    static float playerBar();
};

} // namespace quillo
