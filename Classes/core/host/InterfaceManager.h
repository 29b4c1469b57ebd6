#pragma once

#include <string>

namespace quillo {

// The host relies on the numbers of these kinds.
enum class AdvertisementType { Interstitial = 1, OnExit = 2, OnLaunch = 3, RewardedVideo = 5 };
enum class ShareType { Game = 1, AskHelp = 2, Result = 3, WhatsApp = 4, Facebook = 6 };
enum class RateAppType { Requested = 1, Automatic = 2 };
enum class NativeAdsType { Panel = 2 };
inline constexpr int MenuBanner = 1;
inline constexpr int CareerLeaderboard = 0;

/// The texts that the host passes with a purchase result.
namespace PurchaseResultCode {
inline constexpr const char* CoinSet1PurchaseSucceed = "CoinSet1PurchaseSucceed";
inline constexpr const char* CoinSet2PurchaseSucceed = "CoinSet2PurchaseSucceed";
inline constexpr const char* CoinSet3PurchaseSucceed = "CoinSet3PurchaseSucceed";
inline constexpr const char* CoinSet4PurchaseSucceed = "CoinSet4PurchaseSucceed";
inline constexpr const char* CoinSet5PurchaseSucceed = "CoinSet5PurchaseSucceed";
inline constexpr const char* CoinPurchaseFailed = "CoinPurchaseFailed";
inline constexpr const char* MiniRollPurchaseSucceed = "MiniRollPurchaseSucceed";
inline constexpr const char* MiniRollPurchaseFailed = "MiniRollPurchaseFailed";
} // namespace PurchaseResultCode

/// Every service of the host. On its own it is a host that does nothing and knows nothing.
///
/// A request returns at once. Its answer, if it has one, comes on a later frame through a result entry point, which
/// only the host calls. Everything here runs on the engine's thread.
class InterfaceManager {
public:
    virtual ~InterfaceManager() = default;

    // Requests.
    virtual void UpdateNotificationText() {}
    virtual void NotificationStatus(bool /*on*/) {}
    virtual void RateApplication(RateAppType /*kind*/, const std::string& /*title*/, const std::string& /*content*/,
                                 const std::string& /*rateText*/, const std::string& /*remindText*/,
                                 const std::string& /*noThanksText*/)
    {}
    virtual void PlayServicesLogIn() {}
    virtual void PlayServicesLogOut() {}
    virtual void ShowBanner(int /*kind*/) {}
    virtual void HideBanner() {}
    /// The rectangle is in screen pixels.
    virtual void ShowNativeAds(NativeAdsType /*kind*/, int /*width*/, int /*height*/, int /*x*/, int /*y*/) {}
    virtual void HideNativeAds() {}
    virtual void SendGifts() {}
    virtual void RequestGifts() {}
    virtual void ShareOnTwitter() {}
    /// WhatsApp and Facebook shares are answered like a video; the others are not answered.
    virtual void ShareScreenShot(ShareType /*kind*/, const std::string& /*text*/) {}
    virtual void ShowToastMessage(const std::string& /*text*/) {}
    virtual void ShowInbox() {}
    virtual void ShowCrossPromotionOffer() {}
    virtual void ShowOfferWall() {}
    virtual void ShowCloudData() {}
    virtual void ShowAchievements() {}
    /// CareerLeaderboard, or 1 to 11 for the challenge boards of the languages.
    virtual void ShowLeaderboard(int /*board*/) {}
    virtual void MiniRollStarted(int /*hours*/) {}
    virtual void DailyBonusStarted(int /*hours*/) {}
    virtual void SubmitLevel(int /*level*/) {}
    virtual void SubmitScore(int /*board*/, int /*score*/) {}
    /// Only a rewarded video is answered.
    virtual void ShowAdvertisement(AdvertisementType /*kind*/) {}
    virtual void UnlockAchievement(int /*number*/) {}
    virtual void ExitGame() {}
    virtual void OnInAppMiniRoll() {}
    virtual void OnInAppCoin(const std::string& /*product*/, int /*coins*/) {}

    // Result entry points.
    virtual void OnInAppSuccess(const std::string& /*code*/) {}
    virtual void OnInAppFailed(const std::string& /*code*/) {}
    virtual void OnPromotionOfferSuccess(int /*coins*/) {}
    virtual void OnPromotionOfferFailed() {}
    virtual void OnOfferSuccess(int /*coins*/) {}
    virtual void OnOfferFailed() {}
    virtual void OnTwitterShareSuccess() {}
    virtual void OnTwitterShareFailed() {}
    virtual void OnLogInSuccess() {}
    virtual void OnLogInFailed() {}
    virtual void OnLogOutSuccess() {}
    virtual void OnLogOutFailed() {}
    virtual void OnGiftsAcceptedSuccess() {}
    virtual void OnGiftsAcceptedFailed() {}
    virtual void OnDataSyncSuccess() {}
    virtual void OnDataSyncFailed() {}
    virtual void OnVideoAdsSuccess() {}
    virtual void OnVideoAdsFailed() {}

    // Getters, which the host answers at once.
    /// The price of coin pack 1 to 5.
    virtual std::string getInAppForID(int /*product*/) { return m_strInAppValue; }
    virtual std::string getCurrencyType() { return m_strCurrencyType; }
    virtual std::string getProfileName() { return m_strProfileName; }
    virtual std::string getUpdateVersion() { return m_strUpdateVersion; }
    virtual std::string getFileURL() { return m_strFileURL; }
    virtual bool isPlayServicesLoggedIn() { return m_bPlayServicesLoggedIn; }
    virtual bool isFreeHintAvailable() { return m_bFreeHintAvailable; }
    virtual bool isVideoAdsAvailable() { return m_bVideoAdsAvailable; }
    virtual bool isInternetConnected() { return m_bInternetConnected; }
    virtual bool isPromotionOfferAvailable() { return m_bPromotionOfferAvailable; }
    virtual int getInboxMessageCount() { return m_iInboxMessageCount; }
    virtual double getTimeStamp() { return m_dTimeStamp; }

    // Time stamp, download, cloud save and analytics.
    virtual void UpdateTimeStamp() {}
    virtual void DownloadFile(const std::string& /*url*/) {}
    virtual void SaveDataToCloud(const std::string& /*document*/) {}
    virtual std::string getDataFromCloud() { return m_strCloudData; }
    virtual void PostAnalyticsEvents(const std::string& /*category*/, const std::string& /*action*/,
                                     const std::string& /*label*/, int /*value*/)
    {}
    virtual void PostAnalyticsScreen(const std::string& /*name*/) {}

    /// The PurchaseResultCode of the last purchase result; set before its event is dispatched.
    std::string m_strPurchaseResult;
    /// What the last promotion or offer granted; 0 after a failure.
    int m_iEarnedCoins = 0;

protected:
    // The last answer of each getter.
    std::string m_strInAppValue;
    std::string m_strCurrencyType;
    std::string m_strCloudData;
    std::string m_strProfileName;
    std::string m_strUpdateVersion;
    std::string m_strFileURL;
    int m_iInboxMessageCount = 0;
    bool m_bVideoAdsAvailable = false;
    bool m_bPlayServicesLoggedIn = false;
    bool m_bFreeHintAvailable = false;
    bool m_bInternetConnected = false;
    bool m_bPromotionOfferAvailable = false;
    double m_dTimeStamp = 0;
};

/// The object that serves the game. Call this at each use; do not keep the reference.
InterfaceManager& host();

} // namespace quillo
