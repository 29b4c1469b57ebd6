#pragma once

#include "challenge/SideModeHud.h"

namespace quillo {

class PlayerBadge;
class RushClock;

/// The display of one challenge puzzle, and the rules of the run. Score, coins and experience are carried from puzzle
/// to puzzle by the session, and reach the player only when the run is banked at its end.
class RushHudLayer final : public SideModeHud {
public:
    /// Play starts a second later.
    RushHudLayer();

    void OnUpdateFrame(float dt) override;
    /// Ticks the revive offer, if it is up.
    void onupdateForRevive(float dt) override;
    void OnTouchBegan(Vec2 point) override;
    /// Rewards the solve and moves on to the next puzzle.
    void OnAnswerCompleted() override;
    /// Replaces the scene with the next puzzle's.
    void OnWordCompleted();

    void startGame() override;
    void OnGamePause(Callback onClosed) override;
    /// Banks the run, once, and leads to the level-up or the results pop-up.
    void OnGameOver();
    /// True from the time-up until a revive, and once the run has ended.
    bool IsBackDisable() const { return m_backDisabled; }

    void setEnableUIButtons(bool enable) override;
    /// Also takes "Revive" and "Video", which revive the run.
    void LoadOtherPopUp(std::string_view name) override;
    /// Drops the pending step and opens the not-enough-coins offer.
    void LoadPopUp();

    // For a RushTutorial that has been added to the display.

    /// While set, a tap fades the overlay out.
    void setTutorialStatus(bool dismissible) { m_tutorialDismissible = dismissible; }
    /// Takes the overlay away and starts play.
    void RemoveTutorial();

private:
    /// The name by which the results pop-up is opened.
    static constexpr const char* RGameComplete = "RGameComplete";

    /// What a run has collected.
    struct Takings {
        int score = 0;
        int coins = 0;
        int experience = 0;
        int hints = 0;
        bool levelGained = false;
    };

    // RushHudLayer.cpp
    Label* addScoreColumn(float x, std::string_view title, int value);
    /// The language's best, with this run counted.
    static int bestScore();
    void runClock(float dt);
    void setTimer();
    void stopClock();
    void recordPuzzleTime() const;
    void setMxAndMinTime() const;
    void LoadNextPuzzle();

    // RushHudLayerControls.cpp
    void OnHintButtonPressed();

    // RushHudLayerGameOver.cpp
    void OnReviveOption();
    void revive();
    /// Stores the run's coins, experience and level, its session and its record, in one flush.
    void bank(Takings& run);
    void raiseLevel(Takings& run);
    /// Tells the leaderboard, the cloud and the achievements of the banked run.
    void report(const Takings& run) const;

    PlayerBadge* m_playerBadge = nullptr;
    RushClock* m_clock = nullptr;
    Label* m_scoreLabel = nullptr;

    SecondTicker m_secondTicker; ///< Of this puzzle, across a revive.
    int m_hintsUsed = 0;         ///< On this puzzle.
    bool m_clockRunning = false;
    bool m_backDisabled = false;
    bool m_runEnded = false;
    bool m_tutorialDismissible = false;
};

} // namespace quillo
