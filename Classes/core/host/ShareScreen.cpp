/*
 * Captures the screen before asking the host to share it; a failed capture is logged and the
 * request still goes out.
 */
#include "core/host/ShareScreen.h"

#include "core/Globals.h"
#include "core/Prelude.h"
#include "engine/app/Director.h"

namespace quillo {

void shareScreenShot(ShareType kind)
{
    if (!director().captureScreenNow(ScreenshotFile))
        logInfo("Capture Screen Failed");
    host().ShareScreenShot(kind, me_ScreenshotPath);
}

} // namespace quillo
