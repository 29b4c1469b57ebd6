#include "EconomyTest.h"

namespace quillo {
namespace {

using CoinStoreTest = EconomyTest;

constexpr const char* Price = "INR  199.00"; ///< Finds the button of the largest pack.

TEST_F(CoinStoreTest, TheResultCodeAloneSaysWhatIsPaid)
{
    launchAsRegular();
    open(PopUpType::BuyCoins);

    press(Price);
    EXPECT_EQ(analytics("Conversion BuyQuillo Success"), 0);
    host().OnInAppSuccess(PurchaseResultCode::CoinSet2PurchaseSucceed);
    step();
    EXPECT_TRUE(shows("+480"));
    EXPECT_EQ(analytics("Conversion BuyQuillo Success 480"), 1);

    press(Price);
    host().OnInAppSuccess("coinset2purchasesucceed");
    EXPECT_EQ(analytics("Conversion BuyQuillo Success"), 1);
    EXPECT_EQ(storedCoins(), StartingCoins + 480);

    press("Free Coins");
    settle();
    EXPECT_EQ(openPopUp(), PopUpType::FreeCoins);
}

TEST_F(CoinStoreTest, TheNativeAdLiesOverTheShopsTip)
{
    launchAsRegular();
    open(PopUpType::BuyCoins);
    EXPECT_EQ(script.count("showNativeAds 2 577 123 95 736"), 1);
}

TEST_F(CoinStoreTest, NotEnoughCoinsPaysAnyPackAndThenOnlyLeaves)
{
    launchAsRegular();
    open(PopUpType::NotEnoughCoins);

    press(Price);
    host().OnInAppSuccess("Unknown");
    press(Price);
    host().OnInAppSuccess(PurchaseResultCode::CoinSet1PurchaseSucceed);
    EXPECT_EQ(storedCoins(), StartingCoins + 150);

    press(Price);
    press("Watch Video");
    pressBack();
    EXPECT_EQ(script.count("inappCoin"), 2);
    EXPECT_EQ(script.count("showInterstitial 5"), 0);
    EXPECT_FALSE(popUps()->isClosing());
    wait(1.4);
    EXPECT_EQ(openPopUp(), PopUpType::None);
}

TEST_F(CoinStoreTest, AShareNeedsTheInternetAndComesBackTheNextDay)
{
    const auto share = [this] {
        open(PopUpType::NotEnoughCoins);
        press("whatsapp.png");
    };
    launchAsRegular();
    script.answers["isInternetConnected"] = false;
    share();
    EXPECT_EQ(script.count("showToastMessage Internet not available,"), 1);

    script.answers["isInternetConnected"] = true;
    press("whatsapp.png");
    host().OnVideoAdsSuccess();
    launchAsRegular();
    share();
    EXPECT_EQ(script.count("shareScreenShot"), 1);

    advanceClock(24 * 3600);
    launchAsRegular();
    share();
    EXPECT_EQ(script.count("shareScreenShot"), 2);
}

TEST_F(CoinStoreTest, AShareThatEndsAsThePopUpLeavesPaysOnce)
{
    launchAsRegular();
    open(PopUpType::NotEnoughCoins);
    press("whatsapp.png");
    press(image::Close);
    host().OnVideoAdsSuccess();
    host().OnVideoAdsSuccess();
    wait(2);

    EXPECT_EQ(openPopUp(), PopUpType::None);
    EXPECT_EQ(storedCoins(), StartingCoins + 50);
    EXPECT_FALSE(store().getBool(key::WhatsAppShareOpen));
    press(image::Plus);
    settle();
    EXPECT_EQ(openPopUp(), PopUpType::BuyCoins);
}

TEST_F(CoinStoreTest, AShareThatWasWalkedAwayFromDoesNotPayAsAVideo)
{
    launchAsRegular();
    open(PopUpType::NotEnoughCoins);
    press("fb.png");
    press(image::Close);
    settle();
    open(PopUpType::NotEnoughCoins);

    host().OnVideoAdsSuccess();
    EXPECT_EQ(storedCoins(), StartingCoins);
    EXPECT_TRUE(store().getBool(key::FacebookShareOpen));
    pressBack();
    settle();
    EXPECT_EQ(openPopUp(), PopUpType::None);
}

} // namespace
} // namespace quillo
