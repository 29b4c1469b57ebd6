#pragma once

// The state that screens, pop-ups and the host bridge share. All of it lives on the engine's thread.

#include <string>

namespace quillo {

enum eGameMode { GAME_NONE, GAME_CAREER, GAME_RUSH, GAME_MULTIPLAYER, GAME_SPECIAL };

// View metrics, set once at launch.

inline float me_fWinSizeWidth = 0; ///< In pixels.
inline float me_fWinSizeHeight = 0;
/// The design area is stretched over the frame; a vertical scale of this undoes the stretch. 1 on a 3:4 frame.
inline float me_fScaleY = 0;
inline float me_fScaleX = 0;    ///< The frame's height to its width, over 0.75.
inline float me_fPositionY = 0; ///< The offset that centres a square of the design width under that scale.

// Copies of stored settings, loaded by the splash. Whoever changes one also stores it.

inline bool me_bSound = false;
inline bool me_bPushNotification = false;
inline bool me_bAds = false;
inline bool me_bRemindSignIn = false;
inline bool me_bRemindCoin = false;
inline bool me_bVibration = false;
inline bool me_bShake = false;
inline bool me_bIsRated = false;
inline bool me_bDailyBonusAvailable = false;
inline bool me_bTwitterShare = false;   ///< The share-for-coins offer is open.
inline bool me_bIsFacebookLike = false; ///< The like-for-coins offer is open.
inline int me_iMiniRollTutorial = 0;    ///< How often the prize roll was opened.
inline std::string me_Language;         ///< A key of Languages.h.

// Copies of stored counters, which the statistics document mirrors too.

inline int me_iCoinCount = 0;
inline int me_iLevelNumber = 0; ///< The experience level.
inline int me_iXPCount = 0;
inline int me_iMiniRollCount = 0; ///< Prize-roll spins left.
inline int me_iFreeHintCount = 0;
inline int me_iJackpotsWon = 0;
inline int me_iTotalPuzzlePlayed = 0;
inline int me_iTotalSessionPlayed = 0; ///< Finished challenge runs and versus matches.
inline bool me_bTutorialChallenge = false;
inline bool me_bTutorialClue = false;
inline bool me_bTutorialAnswer = false;
inline bool me_bTutorialHint = false;

// The current career puzzle of each language; reach them through Language::level.

inline int me_iLevelEnglish = 0;
inline int me_iLevelHindi = 0;
inline int me_iLevelMarathi = 0;
inline int me_iLevelKannada = 0;
inline int me_iLevelTamil = 0;
inline int me_iLevelTelugu = 0;
inline int me_iLevelMalayalam = 0;
inline int me_iLevelBangla = 0;
inline int me_iLevelGujarati = 0;
inline int me_iLevelOriya = 0;
inline int me_iLevelPunjabi = 0;

// Navigation and pop-up control.

inline eGameMode me_eGameMode = GAME_NONE;
inline std::string me_LanguageLevel; ///< "Level_0001" and so on: a label for analytics.
inline std::string me_ScreenshotPath;
inline std::string me_ProfileName;
inline std::string me_ShutterWord;
inline std::string me_GameTipsMessage;
inline bool me_bSplash = false;             ///< The next main menu is the first since the splash.
inline bool me_bIsShutter = false;          ///< The next board opens behind a closed shutter.
inline bool me_IsBack = false;              ///< The back key is heard; false while a video or share is out.
inline bool me_bIsPopUpCanRemove = false;   ///< The back key or an outside tap may close the open pop-up.
inline bool me_bIsMiniRollStart = false;    ///< The prize-roll counter is running.
inline bool me_bIsMiniRollCaptured = false; ///< A screenshot of the prize roll is being taken.
inline bool me_bShareAchievement = false;   ///< An unlock is waiting to be announced on the menu.
inline bool me_bShowAds = false;            ///< The menu may show a rate prompt or an interstitial on return.
inline bool me_bIsDataSync = false;
inline int me_iPlayedTime = 0; ///< Seconds of career play since the last rate prompt.
inline int me_iPuzzleCount = 0;

// Where the host's answers go. With a route set, an answer raises a flag for a screen to poll, in place of an event.

inline bool me_bIsVideoAds = false;
inline bool me_bVideoAdsSucceed = false;
inline bool me_bVideoAdsFailed = false;
inline bool me_bIsFBShare = false;       ///< The next video answer belongs to a share.
inline bool me_bIsWhatsAppShare = false; ///< Likewise.
inline bool me_bIsPromotionOfferEarn = false;
inline bool me_bPromotionOfferEarnSucceed = false;
inline bool me_bPromotionOfferEarnFailed = false;
inline bool me_bIsOfferEarn = false;
inline bool me_bOfferEarnSucceed = false;
inline bool me_bOfferEarnFailed = false;
inline bool me_bDownloadCompleted = false;
inline bool me_bDownloadError = false;

} // namespace quillo
