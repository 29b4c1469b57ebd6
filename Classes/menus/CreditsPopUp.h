#pragma once

#include "core/popup/PopUp.h"

namespace quillo {

/// The credits and the version, with links to the contact address and the privacy policy.
class CreditsPopUp final : public PopUp {
public:
    explicit CreditsPopUp(Callback onResult);

private:
    void buildCreditLines();
    void buildFooter();
    void OnLinkPressed();
    void OnPrivacyPressed();
};

} // namespace quillo
