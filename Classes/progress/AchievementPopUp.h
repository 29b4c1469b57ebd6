#pragma once

#include "core/popup/PopUp.h"

namespace quillo {

/// Announces the achievement that was unlocked last, and offers to share it.
class AchievementPopUp final : public PopUp {
public:
    explicit AchievementPopUp(Callback onResult);

private:
    void buildTrophy();
    void buildTexts();
    void buildShareButton();

    static void OnShareButtonPressed();
    static void PlayAchievedSound();
};

} // namespace quillo
