/*
 * Covers the screen with twenty stretched squares, stacked in the curtain's own space and turned
 * with it by 45 degrees. The same timed sweep brings them in and takes them out, and a shared
 * count tells when the last has gone.
 */
#include "core/ui/StripCurtain.h"

#include "core/ui/Layout.h"
#include "core/ui/Palette.h"
#include "core/ui/Panels.h"

#include <algorithm>
#include <array>

namespace quillo {

namespace {

constexpr int Strips = 20;
/// Seconds that each pair of strips takes, from the outermost to the middle.
constexpr std::array StripDurationTable{1.0F, 0.9F, 0.8F, 0.7F, 0.6F};

float offScreenX(int strip)
{
    return strip % 2 == 0 ? -1920 : 1920;
}

float heightOf(int strip)
{
    // Centres the stack on the curtain: strip 0 lies at 64 x 9.5 = 608, strip 19 at -608.
    return SquareSide * ((Strips - 1) / 2.0F - strip);
}

Action sweep(int strip, float delay, float toX)
{
    // Strips 0, 1, 18 and 19 take 1 second, strips 8 to 11 take 0.6. More strips would need a
    // longer table.
    const float seconds = StripDurationTable[std::min(strip, Strips - 1 - strip) / 2];
    return act::sequence({act::delay(delay), act::easeSineInOut(act::moveTo(seconds, {toX, heightOf(strip)}))});
}

} // namespace

StripCurtain::StripCurtain()
{
    place({.at = DesignCentre, .rotation = -45});
    for (int strip = 0; strip < Strips; ++strip) {
        // Slightly taller than the spacing, 64.64 against 64, so neighbours overlap and no seam
        // shows.
        addChild(makePanel(palette::Dim, {20, 1.01}),
                 {.at = {offScreenX(strip), heightOf(strip)}, .opacity = 230, .tag = strip})
            ->runAction(sweep(strip, 0.05, 0));
    }
}

void StripCurtain::sweepOut(Callback onGone)
{
    m_onGone = std::move(onGone);
    for (int strip = 0; strip < Strips; ++strip) {
        getChildByTag(strip)->runAction(act::sequence({
            sweep(strip, 0.5, offScreenX(strip)),
            act::call(method(this, &StripCurtain::stripAnimationCallback)),
        }));
    }
}

void StripCurtain::stripAnimationCallback()
{
    // Strips finish at different times, so only the last one reports. The count is not set back,
    // which makes sweepOut() good for one use.
    if (++m_iStripCount == Strips)
        m_onGone();
}

} // namespace quillo
