#pragma once

namespace quillo {

class HudLayer;
class Tutorial;

enum class TutorialType { None, Clue, Hint };

/// Runs one overlay at a time over the career's display. Play is paused while it is up.
class TutorialManager {
public:
    explicit TutorialManager(HudLayer& hud);

    /// Does nothing while an overlay is up.
    void CreateTutorialWithType(TutorialType type);
    /// Takes the overlay off, resumes play and records the tutorial as done. The hint tutorial then takes the hint.
    void RemoveTutorial();

    /// Dismisses the clue overlay, once it has appeared.
    void OnTouchBegan();
    /// Dismisses the hint overlay, once it has appeared.
    void OnHintButtonPressed();

private:
    void setTouchOn() { m_bTouchOn = true; }
    bool dismiss(TutorialType type);

    HudLayer& m_hud;
    Tutorial* m_pTutorial = nullptr;
    TutorialType m_eType = TutorialType::None;
    bool m_bTouchOn = false;
};

} // namespace quillo
