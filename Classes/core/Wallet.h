#pragma once

// The coin balance. Whatever else belongs to a payment, such as the flag that marks an offer as used, is set in the
// store first, so that both go out in the one flush made here.

namespace quillo {

inline constexpr int HintPrice = 50;
inline constexpr int SkipPrice = 100;
inline constexpr int RevivePrice = 25;
inline constexpr int LevelUpReward = 10;
inline constexpr int VideoReward = 50;

/// The flush that ends every payment, in coins, spins, free hints, experience or a level: it commits the store and has
/// the statistics document follow, so that a store lost later is restored to this.
void flushPayment();

/// Changes the balance, stores it and makes the payment's flush. For a screen, which then refreshes its own label.
void addCoins(int amount);

/// For a pop-up: addCoins(), and then the event "UpdateCoins", which the screen under it hears.
void addCoinsAndNotify(int amount);

/// A pop-up's usual reward: addCoinsAndNotify(), which here also counts towards the achievements.
void creditCoins(int amount);

} // namespace quillo
