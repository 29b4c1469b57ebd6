/*
 * Buys, shares and closes in the two pop-ups that sell coins, with the test playing the host's
 * answers. A press only sends a request; coins are paid when a result arrives through host(), and
 * the result code or the pending share decides how many. The helpers match labels by their height
 * on the screen, so the extras are checked against the rows that the player sees.
 */
#include "EconomyTest.h"

#include <cmath>
#include <map>
#include <regex>

namespace quillo {
namespace {

using Extras = std::map<std::string, std::string>;

constexpr const char* Price = "INR  199.00"; ///< Finds the button of the largest pack.

class CoinStoreTest : public EconomyTest {
protected:
    /// The coins of the open pop-up's row that the text stands on.
    std::string coinsBeside(const Label& text) const
    {
        // Digits only, so prices and badges such as "+6%" are passed over.
        static const std::regex Coins{"[0-9]+"};
        const Label* nearest = nullptr;
        for (const Label* label : findAll<Label>(find<PopUp>())) {
            if (std::regex_match(label->getString(), Coins) &&
                (!nearest || distanceInHeight(*label, text) < distanceInHeight(*nearest, text)))
                nearest = label;
        }
        // The nearest row must be closer than 57, or the text belongs to no row and the result is
        // empty.
        return nearest && distanceInHeight(*nearest, text) < 57 ? nearest->getString() : "";
    }

    /// The extra badges of the open pop-up, by the coins of their rows.
    Extras extrasByCoins() const
    {
        static const std::regex Extra{"\\+[0-9]+%"};
        Extras extras;
        for (const Label* label : findAll<Label>(find<PopUp>())) {
            if (std::regex_match(label->getString(), Extra))
                extras[coinsBeside(*label)] = label->getString();
        }
        return extras;
    }

private:
    static float distanceInHeight(const Label& a, const Label& b)
    {
        // Screen coordinates make labels with different parents comparable.
        return std::abs(screenCentreOf(a).y - screenCentreOf(b).y);
    }
};

TEST_F(CoinStoreTest, BothPopUpsShowTheExtraThatAPackGivesForItsPrice)
{
    // The first pack gives 150 coins; the others cost 3, 6, 12 and 20 times as much. In whole per cent, rounded down.
    launchAsRegular();
    open(PopUpType::BuyCoins);
    // At the first pack's rate, three times the price buys 3 * 150 = 450 coins, and 480 / 450 is
    // 1.066, so +6%. For the last pack it is 5000 / 3000 = 1.666, so +66%.
    EXPECT_EQ(extrasByCoins(), (Extras{{"480", "+6%"}, {"1100", "+22%"}, {"2400", "+33%"}, {"5000", "+66%"}}));
    const Label* ribbon = findLabel(translate("BestOffer"));
    ASSERT_TRUE(ribbon);
    EXPECT_EQ(coinsBeside(*ribbon), "480");
    press(image::Close);
    settle();

    open(PopUpType::NotEnoughCoins);
    EXPECT_EQ(extrasByCoins(), (Extras{{"1100", "+22%"}, {"2400", "+33%"}}));
}

TEST_F(CoinStoreTest, TheResultCodeAloneSaysWhatIsPaid)
{
    launchAsRegular();
    open(PopUpType::BuyCoins);

    press(Price);
    EXPECT_EQ(analytics("Conversion BuyQuillo Success"), 0);
    // The button pressed was the largest pack's, but the code names another, and that one pays its
    // 480.
    host().OnInAppSuccess(PurchaseResultCode::CoinSet2PurchaseSucceed);
    step();
    EXPECT_TRUE(shows("+480"));
    EXPECT_EQ(analytics("Conversion BuyQuillo Success 480"), 1);

    press(Price);
    // The same code in small letters pays nothing, so the comparison heeds case.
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
    // An unknown code pays nothing but leaves the pop-up usable, so the next press must get
    // through.
    host().OnInAppSuccess("Unknown");
    press(Price);
    host().OnInAppSuccess(PurchaseResultCode::CoinSet1PurchaseSucceed);
    EXPECT_EQ(storedCoins(), StartingCoins + 150);

    // After a payment the pop-up leaves by itself and until then takes no press: the count of
    // inappCoin stays at the 2 from above.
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
    // The refused attempt used nothing up, so the same pop-up can share at once.
    press("whatsapp.png");
    host().OnVideoAdsSuccess();
    launchAsRegular();
    share();
    // Today's share has been paid, so a second one is not sent, even after a new launch.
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
    // The first result used up the pending share, so the second adds nothing to the 50.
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

    // This result belongs to the Facebook share begun in the earlier pop-up. The new pop-up must
    // not take it for a watched video, and the share stays open for another try.
    host().OnVideoAdsSuccess();
    EXPECT_EQ(storedCoins(), StartingCoins);
    EXPECT_TRUE(store().getBool(key::FacebookShareOpen));
    pressBack();
    settle();
    EXPECT_EQ(openPopUp(), PopUpType::None);
}

} // namespace
} // namespace quillo
