#pragma once

#include "core/host/InterfaceManager.h"

#include <array>
#include <string_view>

namespace quillo {

/// The heaps of coins that picture an amount, smallest first.
enum class CoinPile { Row, Triangle, Plus, Hexagon, Octagon };

/// Coins that the host's store sells. Its price is the host's to say.
struct CoinPack {
    int number = 0;
    const char* productId = "";
    int coins = 0;
    int extraPercent = 0; ///< Only a badge: `coins` includes it.
    std::string_view successCode;
    CoinPile pile = CoinPile::Row;
    bool bestOffer = false;
};

inline constexpr std::array<CoinPack, 5> CoinPackTable{{
    {1, "pack_val_150", 150, 0, PurchaseResultCode::CoinSet1PurchaseSucceed, CoinPile::Row, false},
    {2, "pack_val_480", 480, 7, PurchaseResultCode::CoinSet2PurchaseSucceed, CoinPile::Triangle, true},
    {3, "pack_val_1100", 1100, 23, PurchaseResultCode::CoinSet3PurchaseSucceed, CoinPile::Plus, false},
    {4, "pack_val_2400", 2400, 35, PurchaseResultCode::CoinSet4PurchaseSucceed, CoinPile::Hexagon, false},
    {5, "pack_val_5000", 5000, 66, PurchaseResultCode::CoinSet5PurchaseSucceed, CoinPile::Octagon, false},
}};

} // namespace quillo
