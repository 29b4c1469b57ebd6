#pragma once

#include <array>

/// The stored settings that more than one file uses. The texts are on players' disks: their spelling must stay.
namespace quillo::key {

// Settings.
inline constexpr const char* Sound = "Sound";
inline constexpr const char* PushNotification = "PushNotification";
inline constexpr const char* Vibration = "Vibration";
inline constexpr const char* Shake = "Shake";
inline constexpr const char* RateApp = "RateApp";
inline constexpr const char* Advertisements = "ADVERTISEMENTS";
inline constexpr const char* RemindSignIn = "REMIND_SIGN_IN";
inline constexpr const char* RemindCoin = "REMIND_COIN";
inline constexpr const char* Language = "Language";
inline constexpr const char* LanguageLevel = "LanguageLevel";
inline constexpr const char* AvatarImage = "playerAvatarName";
inline constexpr const char* ProfileName = "PlayerProfileName";
inline constexpr const char* FirstTimeSignIn = "FirstTimeSignIn";

// Progress.
inline constexpr const char* Coins = "Coins";
inline constexpr const char* PlayerLevel = "LEVEL_PLAYER";
inline constexpr const char* XPCount = "XPCount";
inline constexpr const char* FreeHintCount = "FreeHintCount";
inline constexpr const char* JackpotsWon = "JackpotsWon";
inline constexpr const char* TotalPuzzlePlayed = "TotalPuzzlePlayed";
inline constexpr const char* TotalSessionPlayed = "TotalSessionPlayed";
inline constexpr const char* StatsApplied =
    "StatsApplied"; ///< The store has taken over the counters of the statistics document.
inline constexpr const char* TutorialChallenge = "TUTORIAL_CHALLENGE";
inline constexpr const char* TutorialClue = "TUTORIAL_CLUE";
inline constexpr const char* TutorialAnswer = "TUTORIAL_ANSWER";
inline constexpr const char* TutorialHint = "TUTORIAL_HINT";

// The first run.
inline constexpr const char* FirstMenuShown = "SHOULDNOTCOME";
inline constexpr const char* LanguageChosen = "ISFIRSTOUTSIDE";
inline constexpr const char* FirstPuzzleStarted = "ISGOINSIDE";

// Offers, and the moments that they are timed from.
inline constexpr const char* DailyBonusAvailable = "DailyBonusAvailable";
inline constexpr const char* BonusStartTime = "BONUS_START_TIME";
/// The daily bonus's ladder: the true one is the current day.
inline constexpr std::array BonusDays{"BONUS_DAY_1", "BONUS_DAY_2", "BONUS_DAY_3", "BONUS_DAY_4", "BONUS_DAY_5"};
inline constexpr const char* MiniRollCount = "MiniRollCount";
inline constexpr const char* MiniRollTutorial = "MiniRollTutorial";
inline constexpr const char* MiniRollStartTime = "MiniRollStartTime";
inline constexpr const char* FacebookLikeOpen = "ACTIVE_FACEBOOK_LIKE";
inline constexpr const char* TwitterShareOpen = "ACTIVE_TWITTER_SHARE";
inline constexpr const char* TwitterShareTime = "TWITTER_SHARE_TIME";
inline constexpr const char* FacebookShareOpen = "FBLIKENOTENOUGHCOIN";
inline constexpr const char* WhatsAppShareOpen = "WHSHARENOTENOUGHCOIN";
inline constexpr const char* SkipShareOpen = "WHSHAREREVIVE";
inline constexpr const char* LaunchAdsShowTime = "LAUNCH_ADS_SHOW_TIME";
inline constexpr const char* PromotionShowTime = "PROMOTION_SHOW_TIME";

// The pacing of prompts and advertisements.
inline constexpr const char* InterstitialCount = "INTERSTITAL_COND";
inline constexpr const char* CameFromMenu = "FROMMENUAD";
inline constexpr const char* CareerStarted =
    "ISFIRSTTIMEPLAY"; ///< A career puzzle has begun since the menu was last shown.
inline constexpr const char* RatePromptShown = "ISNOTRATED";
inline constexpr const char* RatedCount = "RATEDCOUNT";
inline constexpr const char* DeepLinkCount = "DEEPLINKCOUNT"; ///< Career puzzles finished.
inline constexpr const char* PromotedMode = "MODETODEEPLINK";
inline constexpr const char* PlayedRush = "PLAYERPALYEDRUSH";
inline constexpr const char* PlayedMultiplayer = "PLAYERPALYEDMULTI";

// What one board hands to the next.
inline constexpr const char* HintsUsed = "HINTSFRO";
inline constexpr const char* LevelNo = "LEVEL_NO";
inline constexpr const char* MessageFont = "MESSAGEFONT";
inline constexpr const char* GaugeStarted = "ISFIRST"; ///< False: the next life gauge fills from empty.
inline constexpr const char* GaugeLevel = "LIFEBARPREVSCALE";
inline constexpr const char* GaugeBonus = "LIFESCALEUPDATE"; ///< The share of a full gauge that the next one grows by.
inline constexpr const char* FrameRateMeasured = "ISLIFEUPDATEFRSTTIME";
inline constexpr const char* FrameRate = "LIFEBARFIXEDVAL";
inline constexpr const char* ReloadQuestions = "READMULTIPLAYERDATA";
inline constexpr const char* PlayerFalls = "PlayerFALLS";
inline constexpr const char* MaxTime = "MAXTIME";
inline constexpr const char* MinTime = "MINTIME";

// The versus mode.
inline constexpr const char* PlayerState =
    "PLAYER_STATE"; ///< OnMenu, or InVersus from the lobby to the end of a match.
inline constexpr int OnMenu = 1;
inline constexpr int InVersus = 2;
inline constexpr const char* InBackground = "DIDENTERBG";
inline constexpr const char* BetEntryFee = "BetEntryFee";
inline constexpr const char* PlayerWins = "PlayerWins";
inline constexpr const char* OpponentWins = "OppoWins";
inline constexpr const char* PlayerBar = "PLAYERSCALE";
inline constexpr const char* OpponentBar = "OPPONENTSCALE";
inline constexpr const char* PlayerTimeOuts = "WRONG_CONDITION";
inline constexpr const char* OpponentTimeOuts = "OPPONENT_WRONG_CONDITION";
inline constexpr const char* PlayerTally = "NoofWinsByPlayer";
inline constexpr const char* OpponentTally = "NoofWinsByOpponent";
inline constexpr const char* MultiplayerXpCount = "MultiplayerXpCount";

} // namespace quillo::key
