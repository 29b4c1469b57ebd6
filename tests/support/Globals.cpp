/*
 * Empties the game's global variables, so that a game started later in the same process does not
 * see what an earlier one left. TestGame::kill() calls it last, when the engine, the application
 * and the singletons are gone.
 */
#include "core/Globals.h"

#include "support/TestGame.h"

namespace quillo {

void resetGlobals()
{
    // Assigns `{}` to each argument in turn: numbers become 0, flags false and strings empty,
    // whatever value their definitions start with.
    const auto clear = [](auto&... globals) { ((globals = {}), ...); };
    // The list is kept by hand. A global that is not named here carries its value from one launch
    // into the next.
    clear(me_fWinSizeWidth, me_fWinSizeHeight, me_fScaleY, me_fScaleX, me_fPositionY, me_bSound, me_bPushNotification,
          me_bAds, me_bRemindSignIn, me_bRemindCoin, me_bVibration, me_bShake, me_bIsRated, me_bDailyBonusAvailable,
          me_bTwitterShare, me_bIsFacebookLike, me_iMiniRollTutorial, me_Language, me_iCoinCount, me_iLevelNumber,
          me_iXPCount, me_iMiniRollCount, me_iFreeHintCount, me_iJackpotsWon, me_iTotalPuzzlePlayed,
          me_iTotalSessionPlayed, me_bTutorialChallenge, me_bTutorialClue, me_bTutorialAnswer, me_bTutorialHint,
          me_iLevelEnglish, me_iLevelHindi, me_iLevelMarathi, me_iLevelKannada, me_iLevelTamil, me_iLevelTelugu,
          me_iLevelMalayalam, me_iLevelBangla, me_iLevelGujarati, me_iLevelOriya, me_iLevelPunjabi, me_eGameMode,
          me_LanguageLevel, me_ScreenshotPath, me_ProfileName, me_ShutterWord, me_GameTipsMessage, me_bSplash,
          me_bIsShutter, me_IsBack, me_bIsPopUpCanRemove, me_bIsMiniRollStart, me_bIsMiniRollCaptured,
          me_bShareAchievement, me_bShowAds, me_bIsDataSync, me_iPlayedTime, me_iPuzzleCount, me_bIsVideoAds,
          me_bVideoAdsSucceed, me_bVideoAdsFailed, me_bIsFBShare, me_bIsWhatsAppShare, me_bIsPromotionOfferEarn,
          me_bPromotionOfferEarnSucceed, me_bPromotionOfferEarnFailed, me_bIsOfferEarn, me_bOfferEarnSucceed,
          me_bOfferEarnFailed, me_bDownloadCompleted, me_bDownloadError);
}

} // namespace quillo
