/*
 * Forwards each request to the shared Java bridge and receives the host's answers through the
 * On...Success and On...Failed methods. Most requests are plain one-line calls; sharing a
 * screenshot and showing an advertisement are defined apart, because they also count the answers
 * owed to listening pop-ups. The getters ask the host at every call and keep the latest answer in
 * an inherited member.
 */
#pragma once

#include "core/host/InterfaceManager.h"
#include "core/host/JNIGameInterface.h"

namespace quillo {

/// Binds the interface to a Java host. A request or a getter is one call of a host method; a result becomes a custom
/// event for a pop-up that listens, or a flag for a screen that polls.
class AndroidInterfaceManager final : public InterfaceManager {
    using Text = const std::string&;

public:
    void UpdateNotificationText() override { jni().updateNotificationTextJNI(); }
    void NotificationStatus(bool on) override { jni().notificationStatusJNI(on); }
    // Five texts of one type in a row: a swapped pair would still compile and show up only in the
    // host's dialog, so the order must match rateAppJNI().
    void RateApplication(RateAppType kind, Text title, Text content, Text rate, Text remind, Text noThanks) override
    {
        // Enumerations cross to the host as their numbers, here and in the other casts, so
        // renumbering an enumerator changes what the host is asked for.
        jni().rateAppJNI(static_cast<int>(kind), title, content, rate, remind, noThanks);
    }
    void PlayServicesLogIn() override { jni().playServicesLogInJNI(); }
    void PlayServicesLogOut() override { jni().playServicesLogOutJNI(); }
    void ShowBanner(int kind) override { jni().showBannerJNI(kind); }
    void HideBanner() override { jni().hideBannerJNI(); }
    void ShowNativeAds(NativeAdsType kind, int width, int height, int x, int y) override
    {
        // The size goes before the position, and all four are plain integers, so the compiler
        // would not notice a mix-up.
        jni().showNativeAdsJNI(static_cast<int>(kind), width, height, x, y);
    }
    void HideNativeAds() override { jni().hideNativeAdsJNI(); }
    void SendGifts() override { jni().sendGiftsJNI(); }
    void RequestGifts() override { jni().requestGiftsJNI(); }
    void ShareOnTwitter() override { jni().shareTwitterJNI(); }
    // Counts an owed answer for Facebook and WhatsApp before it calls the host; other kinds go
    // straight through.
    void ShareScreenShot(ShareType kind, Text text) override;
    void ShowToastMessage(Text text) override { jni().showToastMessageJNI(text); }
    void ShowInbox() override { jni().showInboxJNI(); }
    void ShowCrossPromotionOffer() override { jni().showCrossPromotionOfferJNI(); }
    void ShowOfferWall() override { jni().showOfferWallJNI(); }
    void ShowCloudData() override { jni().showCloudDataJNI(); }
    void ShowAchievements() override { jni().showAchievementsJNI(); }
    // The number is the host's own. For a language it is the leaderboard column of the Languages
    // table, 10 for ODIA, and SubmitScore() takes the same kind of number.
    void ShowLeaderboard(int board) override { jni().showLeaderboardJNI(board); }
    void MiniRollStarted(int hours) override { jni().miniRollStartedJNI(hours); }
    void DailyBonusStarted(int hours) override { jni().dailyBonusStartedJNI(hours); }
    void SubmitLevel(int level) override { jni().submitLevelJNI(level); }
    void SubmitScore(int board, int score) override { jni().submitScoreJNI(board, score); }
    // A screen that means to poll for a rewarded video must set me_bIsVideoAds before this call,
    // or the answer is counted as a listening pop-up's and arrives as an event.
    void ShowAdvertisement(AdvertisementType kind) override;
    void UnlockAchievement(int number) override { jni().unlockAchievementJNI(number); }
    void ExitGame() override { jni().exitGameJNI(); }
    // Despite the prefix, this and OnInAppCoin() are requests to the host, not answers from it.
    void OnInAppMiniRoll() override { jni().inappMiniRollJNI(); }
    void OnInAppCoin(Text product, int coins) override { jni().inappCoinJNI(product, coins); }

    // The code is kept for success and failure alike, and each new purchase result overwrites the
    // last.
    void OnInAppSuccess(Text code) override;
    void OnInAppFailed(Text code) override;
    // The amount stays in m_iEarnedCoins, which promotion and offer results share, so it has to be
    // read before the next result of either kind.
    void OnPromotionOfferSuccess(int coins) override;
    void OnPromotionOfferFailed() override;
    void OnOfferSuccess(int coins) override;
    void OnOfferFailed() override;
    void OnTwitterShareSuccess() override;
    void OnTwitterShareFailed() override;
    void OnLogInSuccess() override;
    void OnLogInFailed() override;
    void OnLogOutSuccess() override;
    void OnLogOutFailed() override;
    void OnGiftsAcceptedSuccess() override;
    void OnGiftsAcceptedFailed() override;
    void OnDataSyncSuccess() override;
    void OnDataSyncFailed() override;
    // Each call of this or OnVideoAdsFailed() settles one owed answer, if there is any, so a
    // counted request needs exactly one of the two in return.
    void OnVideoAdsSuccess() override;
    void OnVideoAdsFailed() override;

    // The assignment yields the member, so the caller gets a copy of what was just stored. The
    // stored value is never returned in place of a fresh call, here or in the getters below.
    std::string getInAppForID(int product) override { return m_strInAppValue = jni().getInAppValueForIDJNI(product); }
    std::string getCurrencyType() override { return m_strCurrencyType = jni().getCurrencyTypeJNI(); }
    std::string getProfileName() override { return m_strProfileName = jni().getProfileNameJNI(); }
    std::string getUpdateVersion() override { return m_strUpdateVersion = jni().getUpdateVersionJNI(); }
    std::string getFileURL() override { return m_strFileURL = jni().getFileURLJNI(); }
    bool isPlayServicesLoggedIn() override { return m_bPlayServicesLoggedIn = jni().isPlayServiceLoggedInJNI(); }
    bool isFreeHintAvailable() override { return m_bFreeHintAvailable = jni().isFreeHintAvailableJNI(); }
    // Holds for the moment of the call only: the next call asks the host again and may get another
    // answer.
    bool isVideoAdsAvailable() override { return m_bVideoAdsAvailable = jni().isVideoAdsAvailableJNI(); }
    bool isInternetConnected() override { return m_bInternetConnected = jni().isInternetConnectedJNI(); }
    bool isPromotionOfferAvailable() override
    {
        return m_bPromotionOfferAvailable = jni().isPromotionOfferAvailableJNI();
    }
    int getInboxMessageCount() override { return m_iInboxMessageCount = jni().getInboxMessageCountJNI(); }
    double getTimeStamp() override { return m_dTimeStamp = jni().getTimeStampJNI(); }

    // Separate from getTimeStamp(), which calls the host's getter alone and does not ask for an
    // update.
    void UpdateTimeStamp() override { jni().UpdateTimeStampJNI(); }
    void DownloadFile(Text url) override { jni().DownloadFileJNI(url); }
    void SaveDataToCloud(Text document) override { jni().saveDataToCloudJNI(document); }
    std::string getDataFromCloud() override { return m_strCloudData = jni().getDataFromCloudJNI(); }
    void PostAnalyticsEvents(Text category, Text action, Text label, int value) override
    {
        jni().postAnalyticsEventsJNI(category, action, label, value);
    }
    void PostAnalyticsScreen(Text name) override { jni().postAnalyticsScreenJNI(name); }

private:
    // Fetches the bridge at each use, so no pointer to it is kept here. Relies on sharedInapp()
    // returning an object every time.
    static JNIGameInterface& jni() { return *JNIGameInterface::sharedInapp(); }
    // The common path of OnVideoAdsSuccess() and OnVideoAdsFailed(): it picks the receiver, lowers
    // the count and ends the wait.
    void routeVideoResult(bool succeeded);

    /// Video and share answers that listening pop-ups have asked for. One that outlives its pop-up must not reach a
    /// screen that has begun to poll since, which would pay for it and resume play under whatever is up.
    int m_iAnswersOwedToListeners = 0;
};

} // namespace quillo
