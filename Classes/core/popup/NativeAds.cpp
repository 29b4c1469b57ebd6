/*
 * Converts the ad panel's place in an open pop-up from design units to screen pixels and asks the
 * host to show it there.
 */
#include "core/popup/NativeAds.h"

#include "core/Globals.h"
#include "core/host/InterfaceManager.h"
#include "core/popup/PopUp.h"

namespace quillo {

namespace {
constexpr Size AdPanel{550, 118};
} // namespace

Size getNativeAds(Size designSize)
{
    // The width alone sets the scale for both sides, which keeps the shape: at 2 pixels per unit,
    // 550 by 118 becomes 1100 by 236.
    const float pixelsPerUnit = me_fWinSizeWidth / DesignSize.width * PopUp::OpenScale;
    return {designSize.width * pixelsPerUnit, designSize.height * pixelsPerUnit};
}

Vec2 getRespectivePosition(Vec2 designCentre)
{
    const float y = getRespectiveHeightWithScaleFactor(designCentre.y, PopUp::OpenScale * me_fScaleY);
    // Design y grows upwards and pixel y downwards, hence the subtraction from the design height.
    const Vec2 pixelCentre{designCentre.x * me_fWinSizeWidth / DesignSize.width,
                           (DesignSize.height - y) * me_fWinSizeHeight / DesignSize.height};
    return pixelCentre - getNativeAds(AdPanel).centre();
}

void showNativeAdPanel(Vec2 designCentre)
{
    const Size size = getNativeAds(AdPanel);
    const Vec2 corner = getRespectivePosition(designCentre);
    // The casts drop fractions, so 10.9 becomes 10.
    host().ShowNativeAds(NativeAdsType::Panel, static_cast<int>(size.width), static_cast<int>(size.height),
                         static_cast<int>(corner.x), static_cast<int>(corner.y));
}

} // namespace quillo
