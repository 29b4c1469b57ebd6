#pragma once

#include "economy/CoinPackTable.h"
#include "economy/CoinPopUp.h"

namespace quillo {

/// A pop-up that lists amounts of coins in rows, each with a button at its right end, and sells coin packs.
class CoinStorePopUp : public CoinPopUp {
protected:
    static constexpr float ButtonColumn = 543;
    static constexpr float RowPitch = 114;

    /// `offerName` names this pop-up's purchases to analytics.
    CoinStorePopUp(Callback onResult, std::string offerName);

    /// All of a row but its button. An extra of 0 has no badge.
    void addRow(float y, int coins, CoinPile pile, int extraPercent = 0);
    static std::string priceOf(const CoinPack& pack);

    void requestPurchase(const CoinPack& pack);
    /// The pack has been credited. The host's answer says which, whatever was asked for.
    virtual void onPackBought(const CoinPack& pack) = 0;

    const std::string m_offerName;

private:
    void addBuyItemBg(float y);
    void addBuyItemsCount(float y, int coins);
    void addExtraTextWithPercentage(float y, int percent);
    void addCoinsSpriteCollection(float y, CoinPile pile);

    void OnPurchaseSuccess();
    void OnPurchaseFailed();
};

} // namespace quillo
