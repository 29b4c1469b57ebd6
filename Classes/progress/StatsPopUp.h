#pragma once

#include "core/popup/PopUp.h"

namespace quillo {

/// The current language's career and challenge records, on two tabs under the player's profile.
class StatsPopUp final : public PopUp {
public:
    explicit StatsPopUp(Callback onResult);

    /// A time as ": 01:02:05".
    static std::string getStringForValue(float seconds);

private:
    struct Tab {
        MenuItem* button = nullptr;
        Node* bar = nullptr; ///< Lies over the divider while the tab is open, so that it opens into the panel.

        void setOpen(bool open) const;
    };

    void buildProfile();
    Tab buildTab(float x, std::string_view caption, MenuItem::Handler onPressed);

    void OnCareerButtonPressed();
    void OnChallengeButtonPressed();
    void ShowCareerStats();
    void ShowChallengeStats();
    void addCompletionRing(float percentage);
    void AddDataBgWithValue(float y, std::string_view name, std::string_view value);

    Tab m_careerTab;
    Tab m_challengeTab;
    Node* m_content = nullptr;
};

} // namespace quillo
