#pragma once

#include "challenge/SideModeHud.h"

namespace quillo {

/// The display of the special set: ten puzzles a language, with a bonus at their end. The set has no puzzles yet, and
/// no button leads to it.
class SpecialHudLayer final : public SideModeHud {
public:
    /// Starts behind a closed shutter. The first scene of a visit to a completed set shows the celebration.
    SpecialHudLayer();

    void OnUpdateFrame(float dt) override;

    /// For whatever comes to judge the set's puzzles: this one is solved, and waits for a tap or the back key.
    void waitForContinue();
    bool IsContinue() const { return m_continue; }
    /// Ends that wait: closes the shutter and counts the puzzle.
    void OnAnswerWordAnimationCompleted();

    void LoadOtherPopUp(std::string_view name) override;
    /// Leaving in mid-play is noted in the store.
    void OnBackButtonPressed() override;

    // The offer wall's results, which no pop-up of this screen asks for yet.
    void OnOfferWallSucceed();
    void OnOfferWallFailed();

    /// The current language's stored level: 1 to 10 is the puzzle being played, 11 a completed set.
    static int getSpecialLevelCount();

private:
    void buildPlayer();
    void buildProgress();
    void buildButtons();
    void begin();
    void showProgress();

    void OnAddCoinButtonPressed();
    void CheckForCompletion();
    static int UpdateSpecialLevelCount();
    void LoadNextPuzzle();
    void OnWordCompleted();

    ProgressTimer* m_progressRing = nullptr;
    Label* m_progressLabel = nullptr;
    int m_setLevel = 0;
    bool m_continue = false;
};

} // namespace quillo
