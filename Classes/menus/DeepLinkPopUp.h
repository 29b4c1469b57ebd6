#pragma once

#include "core/popup/PopUp.h"

namespace quillo {

/// Invites a career player to try the mode stored under key::PromotedMode; reports "DeepLink" or "DeepLinkClose".
class DeepLinkPopUp final : public PopUp {
public:
    explicit DeepLinkPopUp(Callback onResult);

private:
    void buildChallengeOffer();
    void buildVersusOffer();
    void addText(float y, std::string_view tag);
};

} // namespace quillo
