// Every offer, against a host that succeeds, fails or keeps the player waiting. The like asks the host nothing that it
// could hold: the connection at the press is its answer, and it pays or shows a toast there and then.

#include "EconomyTest.h"

namespace quillo {
namespace {

enum class Channel { Purchase, Video, Twitter, Internet };

struct Offer {
    const char* name = "";
    PopUpType popUp = PopUpType::None;
    Vec2 button; ///< On screen.
    const char* request = "";
    Channel channel = Channel::Video;
    const char* code = "";
    int coins = 0;
    int spins = 0;
    const char* usedFlag = nullptr; ///< For an offer that success uses up.
    bool closeButtonWaits = true;
    bool outsideTapWaits = true; ///< A share turns only the back key off.

    bool waits() const { return channel != Channel::Internet; }
};

void PrintTo(const Offer& offer, std::ostream* out)
{
    *out << offer.name;
}

using enum PopUpType;
using enum Channel;
constexpr const char* Advert = "showInterstitial 5";
constexpr const char* WhatsApp = "shareScreenShot 4 Whatsapp";

// clang-format off
const Offer Offers[] = {
    {"Pack1", BuyCoins, {550, 836}, "inappCoin pack_val_150 150", Purchase, "CoinSet1PurchaseSucceed", 150},
    {"Pack2", BuyCoins, {550, 717}, "inappCoin pack_val_480 480", Purchase, "CoinSet2PurchaseSucceed", 480},
    {"Pack3", BuyCoins, {550, 597}, "inappCoin pack_val_1100 1100", Purchase, "CoinSet3PurchaseSucceed", 1100},
    {"Pack4", BuyCoins, {550, 477}, "inappCoin pack_val_2400 2400", Purchase, "CoinSet4PurchaseSucceed", 2400},
    {"Pack5", BuyCoins, {550, 358}, "inappCoin pack_val_5000 5000", Purchase, "CoinSet5PurchaseSucceed", 5000},
    {"ShortWhatsApp", NotEnoughCoins, {550, 797}, WhatsApp, Video, "", 50, 0, key::WhatsAppShareOpen, false, false},
    {"ShortVideo", NotEnoughCoins, {550, 677}, Advert, Video, "", 50},
    {"ShortFacebook", NotEnoughCoins, {550, 557}, "shareScreenShot 6 FBShare", Video, "", 50, 0, key::FacebookShareOpen, false, false},
    {"ShortPack3", NotEnoughCoins, {550, 437}, "inappCoin pack_val_1100 1100", Purchase, "CoinSet3PurchaseSucceed", 1100},
    {"ShortPack4", NotEnoughCoins, {550, 318}, "inappCoin pack_val_2400 2400", Purchase, "CoinSet4PurchaseSucceed", 2400},
    {"HubVideo", FreeCoins, {384, 543}, Advert, Video, "", 50},
    {"HubTwitter", FreeCoins, {384, 134}, "shareTwitter", Twitter, "", 25, 0, key::TwitterShareOpen},
    {"HubLike", FreeCoins, {384, 283}, "", Internet, "", 50, 0, key::FacebookLikeOpen},
    {"FreeRoll", MiniRoll, {384, 258}, Advert, Video, "", 0, 1, nullptr, false},
    {"BuyRolls", MiniRoll, {384, 258}, "inappMiniRoll", Purchase, "MiniRollPurchaseSucceed", 0, 10},
    {"SkipVideo", Skip, {384, 277}, Advert, Video, "", 0, 0, nullptr, false},
    {"SkipWhatsApp", Skip, {384, 172}, WhatsApp, Video, "", 100, 0, key::SkipShareOpen, false, false},
    {"LevelUpVideo", LevelUp, {550, 260}, Advert, Video, "", 20},
};
// clang-format on

class OfferTest : public EconomyTest, public testing::WithParamInterface<Offer> {
protected:
    void SetUp() override
    {
        launchAsRegular();
        if (m_offer.popUp == Skip || m_offer.popUp == LevelUp || m_offer.popUp == NotEnoughCoins)
            enterCareer();
        if (m_offer.popUp == LevelUp)
            openLevelUp();
        else
            open(m_offer.popUp);

        // Spins are on sale only after a video has failed.
        if (m_offer.spins > 1) {
            tap(m_offer.button);
            host().OnVideoAdsFailed();
            wait(0.6);
        }
        script.requests.clear();
        // The like is pressed by answer(), with the connection that it is to find.
        if (!m_offer.waits())
            return;
        tap(m_offer.button);
        ASSERT_EQ(script.count(m_offer.request), 1);
    }

    void answer(bool success)
    {
        switch (m_offer.channel) {
        case Purchase: return success ? host().OnInAppSuccess(m_offer.code) : host().OnInAppFailed("AnyCode");
        case Video: return success ? host().OnVideoAdsSuccess() : host().OnVideoAdsFailed();
        case Twitter: return success ? host().OnTwitterShareSuccess() : host().OnTwitterShareFailed();
        case Internet: script.answers["isInternetConnected"] = success; return tap(m_offer.button);
        }
    }

    /// With the pages that the like opened.
    int requestsAwaitingAnswers() const
    {
        auto count = static_cast<int>(platform->openedUrls.size());
        for (const char* request : {"inappCoin", "inappMiniRoll", Advert, "shareScreenShot", "shareTwitter"})
            count += script.count(request);
        return count;
    }

    /// Back, an outside tap and every button, but for an outside tap or a close button that is meant to work.
    void fidget()
    {
        pressBack();
        if (m_offer.outsideTapWaits)
            tap(OutsideThePopUp);
        const MenuItem* spared = m_offer.closeButtonWaits ? nullptr : findButton(image::Close);
        for (MenuItem* button : findAll<MenuItem>(popUps()->getPopUp())) {
            if (button != spared)
                tap(*button);
        }
    }

    void expectPaid(bool paid) const
    {
        EXPECT_EQ(storedCoins(), StartingCoins + (paid ? m_offer.coins : 0));
        EXPECT_EQ(store().getInt(key::MiniRollCount), paid ? m_offer.spins : 0);
        if (m_offer.usedFlag) {
            EXPECT_EQ(store().getBool(m_offer.usedFlag), !paid);
        }
    }

    /// Leaves the pop-up if it is still up, and checks that the screen under it works.
    void expectUsableScreen()
    {
        wait(2.5);
        if (openPopUp() == LevelUp)
            press("Next");
        else if (openPopUp() != None)
            pressBack();
        wait(2.5);
        // A large pack earns an achievement, which the menu announces.
        if (openPopUp() == Achievement) {
            pressBack();
            settle();
        }
        EXPECT_EQ(openPopUp(), None);
        EXPECT_TRUE(shows(std::to_string(storedCoins())));

        if (find<HudLayer>()) {
            EXPECT_TRUE(waitUntilPlayable(*this));
        } else {
            pressBack();
            EXPECT_EQ(openPopUp(), Exit);
        }
    }

    const Offer& m_offer = GetParam();
};

TEST_P(OfferTest, ASlowSuccessPaysOnceWhateverIsPressedMeanwhile)
{
    if (m_offer.waits())
        fidget();
    settle();
    ASSERT_EQ(openPopUp(), m_offer.popUp);
    EXPECT_EQ(requestsAwaitingAnswers(), m_offer.waits() ? 1 : 0);
    expectPaid(false);

    answer(true);
    if (m_offer.usedFlag) {
        tap(m_offer.button);
        EXPECT_EQ(requestsAwaitingAnswers(), 1);
    }
    expectUsableScreen();
    expectPaid(true);
}

TEST_P(OfferTest, ARewardAndItsUsedOfferSurviveAKill)
{
    answer(true);
    launch();
    expectPaid(true);
}

TEST_P(OfferTest, AFailurePaysNothingAndMayBeTriedAgain)
{
    answer(false);
    wait(0.6);
    tap(m_offer.button);
    EXPECT_EQ(requestsAwaitingAnswers(), m_offer.waits() ? 2 : 0);
    // What follows a failed free roll is the purchase.
    if (m_offer.popUp == MiniRoll)
        host().OnInAppFailed("MiniRollPurchaseFailed");
    else
        answer(false);

    expectUsableScreen();
    expectPaid(false);
    for (const std::string& request : script.requests)
        EXPECT_EQ(request.find("Success"), std::string::npos) << request;
}

INSTANTIATE_TEST_SUITE_P(Every, OfferTest, testing::ValuesIn(Offers), testing::PrintToStringParamName());

} // namespace
} // namespace quillo
