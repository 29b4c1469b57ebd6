package quillo.host;

import quillo.host.Answer.Kind;

/**
 * Where the game and the host meet. The game looks the static methods up by name and signature (JNIGameInterface.h),
 * and its library implements the natives (HostNatives.cpp). Everything runs on the engine's thread.
 */
final class HostActivity {
    private static Host host;

    private HostActivity() {}

    static void serve(Host services) {
        host = services;
    }

    // Advertisements.

    static void showBanner(int kind) {
        host.log.write("showBanner", kind);
    }

    static void hideBanner() {
        host.log.write("hideBanner");
    }

    static void showNativeAds(int kind, int width, int height, int x, int y) {
        host.log.write("showNativeAds", kind, width, height, x, y);
    }

    static void hideNativeAds() {
        host.log.write("hideNativeAds");
    }

    static void showInterstitial(int kind) {
        host.log.write("showInterstitial", kind);
        host.showAdvertisement(kind);
    }

    static void showCrossPromotionOffer() {
        host.log.write("showCrossPromotionOffer");
        host.answers.post(Kind.inPromotionOfferFailed);
    }

    static void showOfferWall() {
        host.log.write("showOfferWall");
        host.answers.post(Kind.inOfferFailed);
    }

    static boolean isVideoAdsAvailable() {
        return host.connection.online;
    }

    static boolean isPromotionOfferAvailable() {
        return false;
    }

    static boolean isFreeHintAvailable() {
        return false;
    }

    // Purchases.

    static void inappCoin(String product, int coins) {
        host.log.write("inappCoin", product, coins);
        host.store.sellCoins(product, coins);
    }

    static void inappMiniRoll() {
        host.log.write("inappMiniRoll");
        host.store.sellRolls();
    }

    static String getInAppValueForID(int pack) {
        return TestStore.price(pack);
    }

    static String getCurrencyType() {
        return TestStore.CURRENCY;
    }

    // Profile, leaderboards, achievements and the saved game.

    static void playServicesLogIn() {
        host.log.write("playServicesLogIn");
        host.profile.signIn();
    }

    static void playServicesLogOut() {
        host.log.write("playServicesLogOut");
        host.profile.signOut();
    }

    static boolean isPlayServiceLoggedIn() {
        return host.profile.isSignedIn();
    }

    static String getProfileName() {
        return host.profile.name();
    }

    static void submitLevel(int level) {
        host.log.write("submitLevel", level);
        host.leaderboards.submitLevel(level);
    }

    static void submitScore(int board, int score) {
        host.log.write("submitScore", board, score);
        host.leaderboards.submitScore(board, score);
    }

    static void showLeaderboard(int board) {
        host.log.write("showLeaderboard", board);
        host.sheets.open(host.leaderboards.sheet(board));
    }

    static void unlockAchievement(int number) {
        host.log.write("unlockAchievement", number);
        host.achievements.unlock(number);
    }

    static void showAchievements() {
        host.log.write("showAchievements");
        host.sheets.open(host.achievements.sheet());
    }

    static void saveDataToCloud(String document) {
        host.log.write("saveDataToCloud", document);
        host.cloud.save(document);
    }

    static void showCloudData() {
        host.log.write("showCloudData");
        host.cloud.load();
    }

    static String getDataFromCloud() {
        return host.cloud.loadedDocument();
    }

    // Shares, gifts and the inbox.

    static void shareScreenShot(int kind, String text) {
        host.log.write("shareScreenShot", kind, text);
        host.shares.share(kind, text);
    }

    static void shareTwitter() {
        host.log.write("shareTwitter");
        host.shares.tweet();
    }

    static void sendGifts() {
        host.log.write("sendGifts");
        host.screen.showToast(host.texts.get("HostNoGifts"));
    }

    static void requestGifts() {
        host.log.write("requestGifts");
        host.screen.showToast(host.texts.get("HostNoGifts"));
    }

    static void showInbox() {
        host.log.write("showInbox");
        host.screen.showToast(host.texts.get("HostInbox"));
    }

    static int getInboxMessageCount() {
        return 0;
    }

    // Notifications and analytics.

    static void updateNotificationText() {
        host.log.write("updateNotificationText");
    }

    static void notificationStatus(boolean on) {
        host.log.write("notificationStatus", on);
    }

    static void miniRollStarted(int hours) {
        host.log.write("miniRollStarted", hours);
    }

    static void dailyBonusStarted(int hours) {
        host.log.write("dailyBonusStarted", hours);
    }

    static void postAnalyticsEvents(String category, String action, String label, int value) {
        host.log.write("postAnalyticsEvents", category, action, label, value);
    }

    static void postAnalyticsScreen(String name) {
        host.log.write("postAnalyticsScreen", name);
    }

    // The device and the application.

    static void showToastMessage(String text) {
        host.log.write("showToastMessage", text);
        host.screen.showToast(text);
    }

    static void rateApp(int kind, String title, String content, String rate, String remind, String noThanks) {
        host.log.write("rateApp", kind, title, content, rate, remind, noThanks);
        host.askForRating(kind);
    }

    static boolean isInternetConnected() {
        return host.connection.online;
    }

    static String getUpdateVersion() {
        return System.getProperty("quillo.version", "");
    }

    static void UpdateTimeStamp() {
        host.log.write("UpdateTimeStamp");
    }

    static double getTimeStamp() {
        return System.currentTimeMillis() / 1000.0;
    }

    static void DownloadFile(String url) {
        host.log.write("DownloadFile", url);
        host.answers.post(Kind.inFileDownloadFailed);
    }

    static String getFileURL() {
        return "";
    }

    static void exitGame() {
        host.log.write("exitGame");
        host.exitRequested = true;
    }

    // Results for the game.

    static native void inappPurchaseSuccessed(String code);
    static native void inappPurchaseFailed(String code);
    static native void inPlayServicesLogInSuccessed();
    static native void inPlayServicesLogInFailed();
    static native void inPlayServicesLogOutSuccessed();
    static native void inPlayServicesLogOutFailed();
    static native void inGiftsAcceptedSuccessed();
    static native void inGiftsAcceptedFailed();
    static native void inDataSyncSuccessed();
    static native void inDataSyncFailed();
    static native void inVideoAdsSuccessed();
    static native void inVideoAdsFailed();
    static native void inPromotionOfferSuccessed(int coins);
    static native void inPromotionOfferFailed();
    static native void inOfferSuccessed(int coins);
    static native void inOfferFailed();
    static native void inTwitterShareSuccessed();
    static native void inTwitterShareFailed();
    static native void inFileDownloadSucceed();
    static native void inFileDownloadFailed();

    // The game's settings, for a host that shows notifications.

    static native String getNotificationText(String tag);
    static native String getSelectedLanguage();
    static native boolean IsNotificationEnabled();
}
