/*
 * Lists the static Java methods that the game can call, one callable constant per method. Calling
 * a row builds the JNI signature from its C++ type, packs the arguments as HostValue and sends
 * both through forwardToHost(). The compiler cannot compare a row with the Java side: a wrong name
 * or type shows only at run time, when the lookup fails and the call gives an empty result.
 */
#pragma once

#include "core/host/HostMethod.h"

namespace quillo {

/// The table of the host's static methods. Each row must match a declaration in HostActivity.java.
class JNIGameInterface {
    using Text = std::string;

public:
    // The rows are static, so the object holds no state and the rows can equally be used through
    // the class name.
    static JNIGameInterface* sharedInapp();

    // The signature string is built once for each C++ type, at its first call, so rows of the same
    // type share it; here it is "()V".
    static constexpr HostMethod<void()> updateNotificationTextJNI{"updateNotificationText"};
    static constexpr HostMethod<void(bool)> notificationStatusJNI{"notificationStatus"};
    // The int comes first and the five texts follow, so the signature is "(I", five times
    // "Ljava/lang/String;", then ")V". Swapping two texts at a call still compiles and still finds
    // the method.
    static constexpr HostMethod<void(int, Text, Text, Text, Text, Text)> rateAppJNI{"rateApp"};
    static constexpr HostMethod<void()> playServicesLogInJNI{"playServicesLogIn"};
    static constexpr HostMethod<void()> playServicesLogOutJNI{"playServicesLogOut"};
    static constexpr HostMethod<void(int)> showBannerJNI{"showBanner"};
    static constexpr HostMethod<void()> hideBannerJNI{"hideBanner"};
    // Five ints give "(IIIII)V". Their order is a matter of agreement with the Java side, since
    // neither the compiler nor the lookup notices a swap.
    static constexpr HostMethod<void(int, int, int, int, int)> showNativeAdsJNI{"showNativeAds"};
    static constexpr HostMethod<void()> hideNativeAdsJNI{"hideNativeAds"};
    static constexpr HostMethod<void()> sendGiftsJNI{"sendGifts"};
    static constexpr HostMethod<void()> requestGiftsJNI{"requestGifts"};
    static constexpr HostMethod<void()> shareTwitterJNI{"shareTwitter"};
    static constexpr HostMethod<void(int, Text)> shareScreenShotJNI{"shareScreenShot"};
    static constexpr HostMethod<void(Text)> showToastMessageJNI{"showToastMessage"};
    static constexpr HostMethod<void()> showInboxJNI{"showInbox"};
    static constexpr HostMethod<void()> showCrossPromotionOfferJNI{"showCrossPromotionOffer"};
    static constexpr HostMethod<void()> showOfferWallJNI{"showOfferWall"};
    static constexpr HostMethod<void()> showCloudDataJNI{"showCloudData"};
    static constexpr HostMethod<void()> showAchievementsJNI{"showAchievements"};
    static constexpr HostMethod<void(int)> showLeaderboardJNI{"showLeaderboard"};
    static constexpr HostMethod<void(int)> miniRollStartedJNI{"miniRollStarted"};
    static constexpr HostMethod<void(int)> dailyBonusStartedJNI{"dailyBonusStarted"};
    static constexpr HostMethod<void(int)> submitLevelJNI{"submitLevel"};
    static constexpr HostMethod<void(int, int)> submitScoreJNI{"submitScore"};
    static constexpr HostMethod<void(int)> showInterstitialJNI{"showInterstitial"};
    static constexpr HostMethod<void(int)> unlockAchievementJNI{"unlockAchievement"};
    static constexpr HostMethod<void()> exitGameJNI{"exitGame"};
    static constexpr HostMethod<void()> inappMiniRollJNI{"inappMiniRoll"};
    // The text precedes the number: "(Ljava/lang/String;I)V". shareScreenShotJNI has the reverse
    // order, and the two signatures are not interchangeable.
    static constexpr HostMethod<void(Text, int)> inappCoinJNI{"inappCoin"};
    // A getter of texts gives an empty string when the method is not found or throws.
    static constexpr HostMethod<Text(int)> getInAppValueForIDJNI{"getInAppValueForID"};
    static constexpr HostMethod<Text()> getCurrencyTypeJNI{"getCurrencyType"};
    static constexpr HostMethod<Text()> getProfileNameJNI{"getProfileName"};
    static constexpr HostMethod<Text()> getUpdateVersionJNI{"getUpdateVersion"};
    static constexpr HostMethod<Text()> getFileURLJNI{"getFileURL"};
    // The yes-or-no getters have the signature "()Z" and give false when the host does not answer.
    static constexpr HostMethod<bool()> isPlayServiceLoggedInJNI{"isPlayServiceLoggedIn"};
    static constexpr HostMethod<bool()> isFreeHintAvailableJNI{"isFreeHintAvailable"};
    static constexpr HostMethod<bool()> isVideoAdsAvailableJNI{"isVideoAdsAvailable"};
    static constexpr HostMethod<bool()> isInternetConnectedJNI{"isInternetConnected"};
    static constexpr HostMethod<bool()> isPromotionOfferAvailableJNI{"isPromotionOfferAvailable"};
    static constexpr HostMethod<int()> getInboxMessageCountJNI{"getInboxMessageCount"};
    // The signature is "()D", so the Java method must return double; one that returns long would
    // not be found.
    static constexpr HostMethod<double()> getTimeStampJNI{"getTimeStamp"};
    // JNI names are case-sensitive: this row and DownloadFileJNI need their capital first letter.
    static constexpr HostMethod<void()> UpdateTimeStampJNI{"UpdateTimeStamp"};
    static constexpr HostMethod<void(Text)> DownloadFileJNI{"DownloadFile"};
    static constexpr HostMethod<void(Text)> saveDataToCloudJNI{"saveDataToCloud"};
    static constexpr HostMethod<Text()> getDataFromCloudJNI{"getDataFromCloud"};
    static constexpr HostMethod<void(Text, Text, Text, int)> postAnalyticsEventsJNI{"postAnalyticsEvents"};
    static constexpr HostMethod<void(Text)> postAnalyticsScreenJNI{"postAnalyticsScreen"};
};

} // namespace quillo
