#pragma once

#include "economy/CoinStorePopUp.h"

namespace quillo {

/// The coin shop. It stays open after a purchase, and reports "Close" or "FreeQuillo".
class BuyCoinsPopUp final : public CoinStorePopUp {
public:
    explicit BuyCoinsPopUp(Callback onResult);

private:
    void buildFrame();
    void addBuyButton(const CoinPack& pack);
    void addFreeCoinsButton();

    void OnBuyButtonPressed(const CoinPack& pack);
    void onPackBought(const CoinPack& pack) override;

    static float rowOf(const CoinPack& pack);
};

} // namespace quillo
