#pragma once

#include "core/Prelude.h"

namespace quillo {

/// The size in pixels of something that has this design size inside an open pop-up.
Size getNativeAds(Size designSize);
/// The top-left corner, in pixels from the top left of the frame, of the ad panel centred on this design point.
Vec2 getRespectivePosition(Vec2 designCentre);

void showNativeAdPanel(Vec2 designCentre);

} // namespace quillo
