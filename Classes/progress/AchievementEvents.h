#pragma once

/// What the achievements count. "Time" carries a float, the others an int.
namespace quillo::AchievementEvent {

inline constexpr const char* Puzzle = "Puzzle";
inline constexpr const char* Time = "Time";
inline constexpr const char* Coins = "Coins";
inline constexpr const char* Hint = "Hint";
inline constexpr const char* Language = "Language";
inline constexpr const char* XpLevel = "XpLevel";
inline constexpr const char* Session = "Session";
inline constexpr const char* Word = "Word";
inline constexpr const char* AskCount = "AskCount";
inline constexpr const char* Jackpot = "Jackpot";
inline constexpr const char* CCoins = "CCoins";

} // namespace quillo::AchievementEvent
