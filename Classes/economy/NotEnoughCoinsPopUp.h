#pragma once

#include "core/ui/ButtonPlate.h"
#include "economy/CoinStorePopUp.h"

namespace quillo {

class CMenuItemImage;

/// Five ways to get coins for a player who has too few: two daily shares, a video and two packs. Any reward closes it
/// at the end of its fly-up.
class NotEnoughCoinsPopUp final : public CoinStorePopUp {
public:
    explicit NotEnoughCoinsPopUp(Callback onResult);

private:
    enum Row { WhatsAppRow, VideoRow, FacebookRow, SmallPackRow, LargePackRow };

    void buildFrame();
    void buildFreeOffers();
    CMenuItemImage* addRowButton(Row row, MenuItem::Handler onPressed, const ButtonTone& tone = tone::Amber);
    CMenuItemImage* addFreeOffer(Row row, int coins, std::string_view icon, std::string_view captionTag,
                                 MenuItem::Handler onPressed);
    void addBuyButton(Row row, const CoinPack& pack, CoinPile pile);

    void OnWhatsAppShare();
    void OnFBShare();
    void OnWatchVideoButtonPressed();
    void OnBuyButtonPressed(const CoinPack& pack);
    bool mayCloseDuring(Request request) const override { return request == Request::Share; }

    void OnWhatsAppShareSuccess();
    void OnFBShareSuccess();
    void OnVideoAdsSucceed();
    void onPackBought(const CoinPack& pack) override;
    void showRewardAndLeave(Row row, int coins);
    void onFlyUpEnded() override;
    void RemovePopup();

    static Vec2 buttonOf(Row row);

    CMenuItemImage* m_pFacebookButton = nullptr;
    CMenuItemImage* m_pWhatsAppButton = nullptr;
};

} // namespace quillo
