/*
 * Sends the requests of host() through JNI to the Java host and checks what arrives there. Two
 * records serve as witnesses: the host's file "log", which holds a line for each request with its
 * arguments parted by tabs, and the engine's log lines, which the fixture gathers through a sink.
 * Both are emptied as they are taken, so a check sees what came since the last taking. After the
 * table of calls, the tests cover prices, text that is hard to encode, calls that cannot reach
 * Java and a Java exception.
 */
#include "Bridge.h"
#include "core/host/HostCall.h"
#include "core/host/HostMethod.h"
#include "core/host/InterfaceManager.h"
#include "economy/CoinPackTable.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <set>
#include <thread>

namespace quillo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RequestsTest : public testing::Test {
public:
    RequestsTest()
    {
        // Lines left by an earlier test would otherwise be compared with this test's first
        // request.
        takeHostLog();
        engine::setLogSink([this](engine::LogLevel, std::string_view line) { m_trace.emplace_back(line); });
    }
    // The sink holds a pointer to this fixture, so it must be gone before the fixture is.
    ~RequestsTest() override { engine::setLogSink({}); }

    // Returns the host's log and cuts the file to nothing. The file must exist, since resize_file
    // throws when it does not.
    static std::string takeHostLog()
    {
        const std::string path = hostFolder + "/log";
        std::string lines = engine::readFile(path).value_or("");
        std::filesystem::resize_file(path, 0);
        return lines;
    }

    // Leaves the member empty, so each trace line is handed out once.
    std::vector<std::string> takeTrace() { return std::exchange(m_trace, {}); }

    /// The last call went to this Java method, and nothing failed on the way.
    void expectCalled(const std::string& method)
    {
        // ElementsAre demands exactly these two lines in this order, so a further line, such as an
        // error, fails the check.
        EXPECT_THAT(takeTrace(),
                    ElementsAre("JNI: in " + method + "JNI method ", "JNI: in end method of JniInterface"));
        reached.insert(method);
    }

    /// The host logged the last call as `line`.
    void expectHeard(const std::string& line)
    {
        EXPECT_EQ(takeHostLog(), line + "\n");
        // The method's name ends at the first tab: "showBanner\t1" gives "showBanner". Without a
        // tab, find() returns npos and the whole line is the name.
        expectCalled(line.substr(0, line.find('\t')));
    }

    // The names of the Java methods that expectCalled has confirmed. GoogleTest builds a new
    // fixture for each test, so the set starts empty.
    std::set<std::string> reached;

private:
    std::vector<std::string> m_trace;
};

// The comma operator finishes the request before expectHeard looks at the log.
#define EXPECT_REQUEST(call, line) (host().call, expectHeard(line))
// Expands to two statements, so it needs braces under an if or a loop. It takes the trace but
// leaves the host's log alone.
#define EXPECT_GETTER(call, method, answer)                                                                            \
    EXPECT_THAT(host().call, answer);                                                                                  \
    expectCalled(method)

TEST_F(RequestsTest, EachReachesItsJavaMethodWithItsArguments)
{
    EXPECT_REQUEST(UpdateNotificationText(), "updateNotificationText");
    EXPECT_REQUEST(NotificationStatus(true), "notificationStatus\ttrue");
    EXPECT_REQUEST(RateApplication(RateAppType::Automatic, "a", "b", "c", "d", "e"), "rateApp\t2\ta\tb\tc\td\te");
    EXPECT_REQUEST(PlayServicesLogOut(), "playServicesLogOut");
    EXPECT_REQUEST(PlayServicesLogIn(), "playServicesLogIn");
    EXPECT_GETTER(getProfileName(), "getProfileName", testing::Not(""));
    EXPECT_GETTER(isPlayServicesLoggedIn(), "isPlayServiceLoggedIn", true);
    EXPECT_REQUEST(ShowBanner(1), "showBanner\t1");
    EXPECT_REQUEST(HideBanner(), "hideBanner");
    EXPECT_REQUEST(ShowNativeAds(NativeAdsType::Panel, 10, 20, -30, 40), "showNativeAds\t2\t10\t20\t-30\t40");
    EXPECT_REQUEST(HideNativeAds(), "hideNativeAds");
    EXPECT_REQUEST(SendGifts(), "sendGifts");
    EXPECT_REQUEST(RequestGifts(), "requestGifts");
    EXPECT_REQUEST(ShareOnTwitter(), "shareTwitter");
    EXPECT_REQUEST(ShareScreenShot(ShareType::Facebook, "FBShare"), "shareScreenShot\t6\tFBShare");
    EXPECT_REQUEST(ShowToastMessage("hello"), "showToastMessage\thello");
    EXPECT_REQUEST(ShowInbox(), "showInbox");
    EXPECT_REQUEST(ShowCrossPromotionOffer(), "showCrossPromotionOffer");
    EXPECT_REQUEST(ShowOfferWall(), "showOfferWall");
    EXPECT_REQUEST(SaveDataToCloud("{}"), "saveDataToCloud\t{}");
    EXPECT_REQUEST(ShowCloudData(), "showCloudData");
    // The text matches the one given to SaveDataToCloud above, so keep the save, the showing and
    // this getter in order.
    EXPECT_GETTER(getDataFromCloud(), "getDataFromCloud", "{}");
    EXPECT_REQUEST(ShowAchievements(), "showAchievements");
    EXPECT_REQUEST(ShowLeaderboard(11), "showLeaderboard\t11");
    EXPECT_REQUEST(MiniRollStarted(2), "miniRollStarted\t2");
    EXPECT_REQUEST(DailyBonusStarted(24), "dailyBonusStarted\t24");
    EXPECT_REQUEST(SubmitLevel(7), "submitLevel\t7");
    EXPECT_REQUEST(SubmitScore(3, 90), "submitScore\t3\t90");
    EXPECT_REQUEST(ShowAdvertisement(AdvertisementType::RewardedVideo), "showInterstitial\t5");
    EXPECT_REQUEST(UnlockAchievement(17), "unlockAchievement\t17");
    EXPECT_REQUEST(ExitGame(), "exitGame");
    EXPECT_REQUEST(OnInAppMiniRoll(), "inappMiniRoll");
    EXPECT_REQUEST(OnInAppCoin("pack_val_480", 480), "inappCoin\tpack_val_480\t480");
    EXPECT_REQUEST(UpdateTimeStamp(), "UpdateTimeStamp");
    EXPECT_REQUEST(DownloadFile("address"), "DownloadFile\taddress");
    EXPECT_REQUEST(PostAnalyticsEvents("a", "b", "c", 4), "postAnalyticsEvents\ta\tb\tc\t4");
    EXPECT_REQUEST(PostAnalyticsScreen("Menu"), "postAnalyticsScreen\tMenu");
    EXPECT_GETTER(getInAppForID(3), "getInAppValueForID", "60");
    EXPECT_GETTER(getCurrencyType(), "getCurrencyType", "₹");
    EXPECT_GETTER(getUpdateVersion(), "getUpdateVersion", "9.8.7");
    EXPECT_GETTER(getFileURL(), "getFileURL", "");
    EXPECT_GETTER(isFreeHintAvailable(), "isFreeHintAvailable", false);
    EXPECT_GETTER(isVideoAdsAvailable(), "isVideoAdsAvailable", true);
    EXPECT_GETTER(isInternetConnected(), "isInternetConnected", true);
    EXPECT_GETTER(isPromotionOfferAvailable(), "isPromotionOfferAvailable", false);
    EXPECT_GETTER(getInboxMessageCount(), "getInboxMessageCount", 0);
    EXPECT_GETTER(getTimeStamp(), "getTimeStamp", testing::Gt(1e9));
    // Each of the 47 lines above names a different Java method. The set ignores repeats, so a
    // second call to one of them does not raise the count, while a line for a new method must.
    EXPECT_EQ(reached.size(), 47U);
}

TEST_F(RequestsTest, TheStoreAsksForEachPackThePriceThatItsExtraBadgeAssumes)
{
    // Pack 1 gives the unit of price: a pack whose priceSteps is 6 has to cost six times as much.
    // std::stod throws if the host's answer does not begin with a number.
    const double first = std::stod(host().getInAppForID(1));
    for (const CoinPack& pack : CoinPackTable)
        EXPECT_DOUBLE_EQ(std::stod(host().getInAppForID(pack.number)), first * pack.priceSteps) << pack.productId;
}

TEST_F(RequestsTest, TextCrossesIntactInBothDirections)
{
    // The emoji lies outside the basic plane and the zero byte sits inside the text; JNI's
    // modified UTF-8 writes both differently from standard UTF-8. The zero is appended as a char
    // because a literal would end at it.
    const std::string text = std::string("क्षमा 😀 ") + '\0' + "end";
    host().SaveDataToCloud(text);
    EXPECT_EQ(takeHostLog(), "saveDataToCloud\t" + text + "\n");
    host().ShowCloudData();
    EXPECT_EQ(host().getDataFromCloud(), text);

    // Drops what ShowCloudData logged, so that only the toast is compared below.
    takeHostLog();
    host().ShowToastMessage("not \xFF UTF-8");
    // The byte 0xFF cannot occur in UTF-8 and arrives as the replacement character, with the text
    // around it kept.
    EXPECT_EQ(takeHostLog(), "showToastMessage\tnot \uFFFD UTF-8\n");
}

TEST_F(RequestsTest, AMethodThatCannotBeReachedGivesTheEmptyValue)
{
    EXPECT_EQ(callHostMethod("getNothing", "()Ljava/lang/String;", {}), HostValue());
    EXPECT_THAT(takeTrace(), ElementsAre("JNI: get method id of getNothing error"));

    // This thread was never attached to the JVM, so it has no environment. Joining it before the
    // trace is read keeps the two threads from using m_trace at once.
    std::thread([] { EXPECT_EQ(host().getCurrencyType(), ""); }).join();
    EXPECT_EQ(takeTrace().back(), "JNI: Failed to get the environment using GetEnv()");

    // The failures above must not spoil later calls from the attached thread.
    EXPECT_EQ(host().getCurrencyType(), "₹");

    // A row of the table with a wrong name or signature finds nothing, whatever it returns.
    EXPECT_EQ(HostMethod<std::string(int)>("getInAppValueForId")(1), "");
    // The name exists here and in the next line, but a JNI signature includes both parameters and
    // return type, so neither lookup matches.
    EXPECT_FALSE(HostMethod<bool(int)>("isInternetConnected")(1));
    EXPECT_EQ(HostMethod<int()>("isInternetConnected")(), 0);
    EXPECT_EQ(HostMethod<double()>("getTimestamp")(), 0.0);
    HostMethod<void(std::string)>("showToast")("lost");
    EXPECT_EQ(takeHostLog(), "");
    EXPECT_EQ(takeTrace().back(), "JNI: get method id of showToast error");
}

TEST_F(RequestsTest, AJavaExceptionIsLoggedAndCleared)
{
    host().ShowToastMessage("throw");
    // Only the start of the exception's message is compared.
    EXPECT_THAT(takeTrace().back(), HasSubstr("showToastMessage failed: java.lang.IllegalStateException: asked to"));
    // JNI forbids most calls while an exception is pending, so a true answer here shows that it
    // was cleared.
    EXPECT_TRUE(host().isInternetConnected());
}

} // namespace
} // namespace quillo
