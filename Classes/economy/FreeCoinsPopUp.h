#pragma once

#include "economy/CoinPopUp.h"

namespace quillo {

class CMenuItemImage;
class TicketBadge;

/// The hub of everything that earns coins for free: the daily bonus, the prize roll, a video, a like and a share.
/// It reports "Close", "DailyBonus" or "MiniRoll".
class FreeCoinsPopUp final : public CoinPopUp {
public:
    explicit FreeCoinsPopUp(Callback onResult);

    void OnButtonPressed(MenuItem& sender) override;

private:
    struct Entry {
        CMenuItemImage* button = nullptr;
        Node* face = nullptr; ///< Holds the captions.
    };

    void buildFrame();
    void buildDailyBonusEntry();
    void buildMiniRollEntry();
    void buildOffers();
    Entry addEntry(float y, MenuItem::Handler onPressed);
    CMenuItemImage* addOffer(float y, std::string_view icon, std::string_view captionTag, int coins,
                             MenuItem::Handler onPressed);

    /// Once a second: each of these hands out what has come due, and brings its entry up to date.
    void ShowBonusTimer();
    void ShowTimer();
    void UpdateBonusTimer();
    void UpdateTimer();

    void OnWatchVideoButtonPressed();
    void OnVideoAdsSucceed();
    void OnFacebookButtonPressed();
    void OnTwitterButtonPressed();
    void OnTwitterShareSucceed();
    void dimUsedOffers();

    CMenuItemImage* m_pDailyBonusButton = nullptr;
    CMenuItemImage* m_pMiniRollButton = nullptr;
    CMenuItemImage* m_pTwitterButton = nullptr;
    CMenuItemImage* m_pFacebookLikeButton = nullptr;
    Label* m_pDailyBonusLabel = nullptr;
    Label* m_pDailyBonusTimerLabel = nullptr;
    Label* m_pMiniRollLabel = nullptr;
    Sprite* m_pWatchIcon = nullptr;
    TicketBadge* m_pMiniRollBadge = nullptr;
};

} // namespace quillo
