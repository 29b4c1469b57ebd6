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
inline constexpr const char* OpponentLevel = "OpponentLevel"; ///< Drawn with the avatar, one or two above the player's.
} // namespace key

enum class Side { Player, Opponent };

/// The two bars together. The side that has all of it wins.
inline constexpr float FullBar = 100;
/// The time-out with which a side loses the match.
inline constexpr int FatalTimeOut = 3;

/// Sets both bars to 50 and both time-out counts to 0.
void levelMatch();
/// Sets both sides' points to 0.
void clearMatchPoints();

/// Adds one to a stored count and returns the new value.
int countUp(std::string_view key);

/// The picture of avatar 1 to 12.
std::string avatarImage(int number);
std::string opponentAvatarImage();
/// The level that the opponent was found with.
int opponentLevel();

} // namespace quillo
