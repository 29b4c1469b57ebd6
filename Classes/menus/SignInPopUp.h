#pragma once

#include "core/popup/PopUp.h"

namespace quillo {

/// Stands in for the profile while the player is signed out, until asked not to.
class SignInPopUp final : public PopUp {
public:
    explicit SignInPopUp(Callback onResult);

private:
    void buildButtons();
    void OnPlayServiceButtonPressed();
    void OnPlayServiceLogInSucceed();
    void OnPlayServiceLogInFailed();
    void OnDontRemind();

    Label* m_pSignInLabel = nullptr;
};

} // namespace quillo
