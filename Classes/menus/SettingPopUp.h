#pragma once

#include "core/popup/PopUp.h"

namespace quillo {

/// Sound and notifications, the host's game service, rating and feedback, and the way to the credits. While it is open
/// it also applies a cloud save that the host reports.
class SettingPopUp final : public PopUp {
public:
    explicit SettingPopUp(Callback onResult);

    /// Unlike other pop-ups, this one closes without a click.
    void OnButtonPressed(MenuItem& sender) override;

private:
    void buildToggles();
    void addToggle(float y, std::string_view caption, bool on, MenuItem::Handler onPressed);
    void buildButtons();
    void listenToHost();
    void showFeedbackRow();

    void OnSoundButtonPressed(MenuItem& toggle);
    void OnPushButtonPressed(MenuItem& toggle);
    void OnRateButtonPressed();
    void OnAchievementButtonPressed();
    void OnPlayServiceButtonPressed();
    void OnPlayServiceLogInSucceed();
    void OnPlayServiceLogOutSucceed();
    void OnDataSyncSucceed();

    Label* m_pSignInLabel = nullptr;
    Label* m_pRateLabel = nullptr;
    Sprite* m_pRateIcon = nullptr;
};

} // namespace quillo
