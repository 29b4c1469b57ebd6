#include "core/HostRequests.h"

#include "core/Globals.h"
#include "core/LanguageTranslator.h"

#include <utility>

namespace quillo {

void askForRating(RateAppType kind)
{
    host().RateApplication(kind, translate("RateTitle"), translate("RateContent"), translate("OptRate"),
                           translate("OptRemind"), translate("OptNoThanks"));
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
    return std::exchange(flag, false);
}

} // namespace quillo
