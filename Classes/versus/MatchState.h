#pragma once

// Every puzzle of a match is a new scene, so what lasts for the whole match is kept in the store.

#include "core/StoreKeys.h"

#include <string>
#include <string_view>

namespace quillo {

namespace key {
inline constexpr const char* WinAmount = "WinAmount"; ///< The pot.
inline constexpr const char* OpponentName = "OpponentName";
inline constexpr const char* OpponentAvatarNumber = "OpponentAvatarNumber";
} // namespace key

enum class Side { Player, Opponent };

/// The time-out with which a side loses the match.
inline constexpr int FatalTimeOut = 3;

/// Sets both bars to 50 and both time-out counts to 0.
void levelMatch();

/// Adds one to a stored count and returns the new value.
int countUp(std::string_view key);

/// The picture of avatar 1 to 12.
std::string avatarImage(int number);
std::string opponentAvatarImage();

} // namespace quillo
