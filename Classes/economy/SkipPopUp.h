#pragma once

#include "economy/CoinPopUp.h"

namespace quillo {

class CMenuItemImage;

/// Two ways past a puzzle: a video, after which it reports "Skip", and a daily share that pays the price of a skip.
class SkipPopUp final : public CoinPopUp {
public:
    explicit SkipPopUp(Callback onResult);

private:
    void buildFrame();
    void buildButtons();
    CMenuItemImage* addOffer(Vec2 at, std::string_view icon, MenuItem::Handler onPressed);

    void OnWatchVideoButtonPressed();
    void OnWhatsAppShare();
    bool mayCloseDuring(Request /*request*/) const override { return true; }
    void OnVideoAdsSucceed();
    void OnWhatsAppShareSuccess();

    CMenuItemImage* m_pWhatsAppButton = nullptr;
};

} // namespace quillo
