/*
 * Feeds the game the results that the host reports for videos, shares and offers, and checks who
 * receives them. HostResultProbe gives the effects of a call as one line of text, while global
 * flags say which part of the game is waiting.
 */
#include "support/GameTest.h"
#include "support/HostResultProbe.h"

namespace quillo {
namespace {

class HostResultsTest : public GameTest {
protected:
    HostResultProbe m_probe{dataFolder};
};

TEST_F(HostResultsTest, AVideoResultGoesToTheFirstWhoWaitsAndEndsTheWait)
{
    // The flags are asked in this order, so a Facebook share wins even when all three are set.
    // With none set, the result goes out as VideoAdsSucceed or VideoAdsFailed.
    const struct {
        bool facebook, whatsApp, polled;
        const char* success;
        const char* failure;
    } cases[] = {
        {true, true, true, "FBSuccess", "FBFailed"},
        {false, true, true, "WhatsAppSuccess", "WhatsAppFailed"},
        {false, false, true, "playing videoSucceeded", "playing videoFailed"},
        {false, false, false, "VideoAdsSucceed", "VideoAdsFailed"},
    };
    for (const auto& row : cases) {
        for (const bool succeeded : {true, false}) {
            me_bIsFBShare = row.facebook;
            me_bIsWhatsAppShare = row.whatsApp;
            me_bIsVideoAds = row.polled;
            me_IsBack = false;
            EXPECT_EQ(m_probe.effectsOf([&] { succeeded ? host().OnVideoAdsSuccess() : host().OnVideoAdsFailed(); }),
                      succeeded ? row.success : row.failure);
            // One result uses up the share flags, or the next would go to the same share. The
            // polled flag stays as it was.
            EXPECT_FALSE(me_bIsFBShare || me_bIsWhatsAppShare);
            EXPECT_TRUE(me_IsBack);
            EXPECT_EQ(me_bIsVideoAds, row.polled);
        }
    }
}

TEST_F(HostResultsTest, ATwitterResultGivesTheBackKeyBack)
{
    for (const auto result : {&InterfaceManager::OnTwitterShareSuccess, &InterfaceManager::OnTwitterShareFailed}) {
        me_IsBack = false;
        (host().*result)();
        EXPECT_TRUE(me_IsBack);
    }
}

TEST_F(HostResultsTest, AnOfferResultIsPolledOnlyWhereAScreenAsksForThat)
{
    EXPECT_EQ(m_probe.effectsOf([] { host().OnOfferSuccess(30); }), "OfferSucceed coins=30");
    me_bIsOfferEarn = true;
    EXPECT_EQ(m_probe.effectsOf([] { host().OnOfferSuccess(30); }), "playing offerSucceeded coins=30");
    EXPECT_EQ(m_probe.effectsOf([] { host().OnOfferFailed(); }), "playing offerFailed coins=0");
}

} // namespace
} // namespace quillo
