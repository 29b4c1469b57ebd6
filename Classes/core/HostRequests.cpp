/*
 * Wraps what screens ask of the host and keeps the state around it. Rate texts are translated at
 * the time of asking, the interstitial count lives in the store between games, and the route
 * functions set the shared flags that takeFlag later reads.
 */
#include "core/HostRequests.h"

#include "core/Globals.h"
#include "core/LanguageTranslator.h"
#include "core/StoreKeys.h"
#include "engine/storage/Store.h"

#include <algorithm>
#include <utility>

namespace quillo {

using engine::store;

namespace {
constexpr int GamesPerInterstitial = 2;
} // namespace

void askForRating(RateAppType kind)
{
    host().RateApplication(kind, translate("RateTitle"), translate("RateContent"), translate("OptRate"),
                           translate("OptRemind"), translate("OptNoThanks"));
}

void postConversion(const std::string& offer, const std::string& step, int value)
{
    host().PostAnalyticsEvents("Conversion", offer, step, value);
}

void countTowardsInterstitial()
{
    // Capping the old count at 1 holds the new one at 2, however many games pass before the menu
    // shows: 0, 1, 2, 2.
    const int earlier = std::min(store().getInt(key::InterstitialCount), GamesPerInterstitial - 1);
    store().setInt(key::InterstitialCount, earlier + 1);
}

void showInterstitialIfDue()
{
    if (store().getInt(key::InterstitialCount) < GamesPerInterstitial)
        return;
    store().setInt(key::InterstitialCount, 0);
    host().ShowAdvertisement(AdvertisementType::Interstitial);
}

bool requireInternet()
{
    if (host().isInternetConnected())
        return true;
    host().ShowToastMessage("Internet not available, Please try again later");
    return false;
}

void routeVideoResults(Route route)
{
    me_bIsVideoAds = route == Route::Polled;
    // An answer left over from an earlier request would otherwise be taken for the new one.
    me_bVideoAdsSucceed = me_bVideoAdsFailed = false;
}

void routeOfferResults(Route route)
{
    me_bIsOfferEarn = route == Route::Polled;
    me_bOfferEarnSucceed = me_bOfferEarnFailed = false;
}

void routePromotionResults(Route route)
{
    me_bIsPromotionOfferEarn = route == Route::Polled;
    me_bPromotionOfferEarnSucceed = me_bPromotionOfferEarnFailed = false;
}

bool takeFlag(bool& flag)
{
    // Clearing while reading makes each answer count once, though a screen polls repeatedly.
    return std::exchange(flag, false);
}

} // namespace quillo
