/*
 * Gives each answer of a pop-up a name as text, which rules such as RushRules::onResult() compare
 * with the name they receive, ignoring a name they have no branch for.
 */
#pragma once

/// What a pop-up reports to its manager.
namespace quillo::result {

// These are plain pointers. Keep a std::string_view on one side of a comparison, as onResult()
// does, so that the characters are compared; == between two of the pointers would compare
// addresses.
inline constexpr const char* None = "None";
inline constexpr const char* Close = "Close";
inline constexpr const char* Home = "Home";
inline constexpr const char* Replay = "Replay";
inline constexpr const char* Restart = "Restart";
inline constexpr const char* Yes = "Yes";
inline constexpr const char* Skip = "Skip";
inline constexpr const char* Revive = "Revive";
inline constexpr const char* Video = "Video";
inline constexpr const char* SignIn = "SignIn";
inline constexpr const char* SavedGames = "SavedGames";
inline constexpr const char* AskHelp = "AskHelp";
inline constexpr const char* Rate = "Rate";
inline constexpr const char* DeepLink = "DeepLink";
// Begins with the whole of DeepLink, so the two are told apart only by comparing full names, not
// by a prefix.
inline constexpr const char* DeepLinkClose = "DeepLinkClose";

// These ask the screen to open another pop-up, or a screen of the host.
inline constexpr const char* BuyQuillo = "BuyQuillo";
inline constexpr const char* Credits = "Credits";
inline constexpr const char* DailyBonus = "DailyBonus";
inline constexpr const char* FreeQuillo = "FreeQuillo";
inline constexpr const char* Inbox = "Inbox";
inline constexpr const char* Language = "Language";
inline constexpr const char* Leaderboard = "Leaderboard";
inline constexpr const char* LevelUp = "LevelUp";
inline constexpr const char* MiniRoll = "MiniRoll";
inline constexpr const char* MorePuzzle = "MorePuzzle";
inline constexpr const char* NotEnoughQuillo = "NotEnoughQuillo";
inline constexpr const char* Profile = "Profile";
inline constexpr const char* Settings = "Settings";

} // namespace quillo::result
