#pragma once

#include "core/host/InterfaceManager.h"

namespace quillo {

/// The picture that goes with a share, in the writable folder (me_ScreenshotPath).
inline constexpr const char* ScreenshotFile = "screenshot.png";

/// Asks the host to share the screen as the player sees it at this moment, captured into the screenshot file first.
/// If the capture fails, the share goes without a picture rather than with an older one.
void shareScreenShot(ShareType kind);

} // namespace quillo
