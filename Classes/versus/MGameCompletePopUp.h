#pragma once

#include "core/popup/PopUp.h"

namespace quillo {

class CoinBox;
class SunRays;

/// The result of a versus match. Building it settles the match: it counts the session and, on a win, pays the pot.
/// Its buttons, which report "Close" and "Home", wake up when the last coin has flown to the winner.
class MGameCompletePopUp final : public PopUp {
public:
    MGameCompletePopUp(Callback onResult, bool won);

    void OnButtonPressed(MenuItem& sender) override;

private:
    /// One player's half of the panel.
    struct Column {
        float x = 0;
        Label* tally = nullptr;
        CoinBox* coins = nullptr;
    };

    static void settleMatch(bool won);

    Column addColumn(float x, std::string_view name, std::string_view avatar);
    void addWinnerMarks();
    void AddTitleBg(float y, std::string_view title);
    void addButtons();
    /// The Share button.
    void OnLeaderboardButtonPressed();

    // The show, in its order.
    void increaseWinsofPlayerandOppo();
    /// Returns the seconds until the last tick.
    float tickUp(Label& tally, int points);
    void fadeInAllLabels();
    void winSounds();
    void coinAddingAnimations();
    void countLandedCoin();
    void enableButtons();

    Column m_player;
    Column m_opponent;
    Column m_winner;
    CoinBox* m_pPotBox = nullptr;
    Label* m_pWinnerLabel = nullptr;
    SunRays* m_pRays = nullptr;
    int m_iLandedCoins = 0;
};

} // namespace quillo
