#pragma once

#include "economy/CoinPopUp.h"

namespace quillo {

/// The results of a challenge run that has been banked, with its session counted and its score sent. Building it
/// closes the run's books: the run's analytics go out and the session is reset. It offers a video that triples the
/// run's coins, and reports "Close", "Home" or "Replay".
class RGameCompletePopUp final : public CoinPopUp {
public:
    explicit RGameCompletePopUp(Callback onResult);

    /// The number of the current language's leaderboard; 0 for a language that has none.
    static int getSelectedLanguageTag();

private:
    /// The run's figures, read before the session is reset.
    struct Run {
        int score = 0;
        int best = 0; ///< With this run counted.
        int coins = 0;
        int experience = 0;
        float seconds = 0;
        int shortestPuzzle = 0;
        int longestPuzzle = 0;

        /// A tie counts.
        bool isNewBest() const { return score != 0 && score == best; }
    };

    // RGameCompletePopUp.cpp
    static Run closeBooks();
    void setEnableMenuItem(bool enable);
    void OnReplayButtonPressed();
    void OnLeaderboardButtonPressed();

    void createVideoAdsNotification();
    void OnEarnCoinButtonPressed();
    void OnVideoAdsSucceed();
    void UpdateCoinCount();

    // RGameCompletePopUpLayout.cpp
    void buildScores();
    void buildEarnings();
    void buildTimes();
    void buildTip();
    void buildButtons();
    void AddTitleBg(float y, std::string_view text);
    void AddDataBgWithValue(float y, const std::string& text, const std::string& value);
    Ref<MenuItem> makeEarnButton();

    Run m_run;
    Label* m_coinsLabel = nullptr;
    MenuItem* m_earnButton = nullptr;
};

} // namespace quillo
