#pragma once

#include "core/host/InterfaceManager.h"

#include <array>
#include <string_view>

namespace quillo {

/// The heaps of coins that picture an amount, smallest first.
enum class CoinPile { Row, Triangle, Plus, Hexagon, Octagon };

/// Coins that the host's store sells. Its price is the host's to say, in its own currency, but the store's price
/// points keep the steps below.
struct CoinPack {
    int number = 0;
    const char* productId = "";
    int coins = 0;
    int priceSteps = 0; ///< The price, in multiples of the first pack's.
    std::string_view successCode;
    CoinPile pile = CoinPile::Row;
    bool bestOffer = false;
};

inline constexpr std::array<CoinPack, 5> CoinPackTable{{
    {1, "pack_val_150", 150, 1, PurchaseResultCode::CoinSet1PurchaseSucceed, CoinPile::Row, false},
    {2, "pack_val_480", 480, 3, PurchaseResultCode::CoinSet2PurchaseSucceed, CoinPile::Triangle, true},
    {3, "pack_val_1100", 1100, 6, PurchaseResultCode::CoinSet3PurchaseSucceed, CoinPile::Plus, false},
    {4, "pack_val_2400", 2400, 12, PurchaseResultCode::CoinSet4PurchaseSucceed, CoinPile::Hexagon, false},
    {5, "pack_val_5000", 5000, 20, PurchaseResultCode::CoinSet5PurchaseSucceed, CoinPile::Octagon, false},
}};

/// How many more coins, in whole per cent, the pack gives for its price than the first pack does at the same price.
/// It is rounded down, so that a badge never promises more than the pack holds.
constexpr int extraPercentOf(const CoinPack& pack)
{
    const CoinPack& first = CoinPackTable.front();
    return pack.coins * first.priceSteps * 100 / (first.coins * pack.priceSteps) - 100;
}

} // namespace quillo
