/*
 * Holds the time and session bookkeeping of the timed modes. What it records goes to the session
 * or the store, so it is still there when the scene has been replaced.
 */
#include "board/TimedModes.h"

#include "board/LifeBarParentLayer.h"
#include "core/Counting.h"
#include "core/Globals.h"
#include "core/HostRequests.h"
#include "core/Sounds.h"
#include "core/StoreKeys.h"
#include "progress/SessionManager.h"

namespace quillo {

int wholeSeconds(float seconds)
{
    // A sum of steps such as 59.99995 becomes 60 here instead of being cut to 59.
    constexpr float Rounding = 1e-4;
    return static_cast<int>(seconds + Rounding);
}

std::string getStringForValue(float seconds)
{
    const int whole = wholeSeconds(seconds);
    return formatText("%02d:%02d", whole / 60 % 60, whole % 60);
}

void recordTimePlayed(float seconds)
{
    session().UpdateSessionTime(TimeType::Played, seconds);
    session().UpdatePlayedTime(seconds);
}

void PlayTickSound(ClockSoundType type)
{
    if (!me_bSound)
        return;
    stopAllSounds();
    loopMusic(type == ClockSoundType::Fast ? sound::FastClock : sound::Clock);
}

void resetPuzzleTimes()
{
    // The longest starts at the bottom and the shortest at the gauge's length, so that a max and a
    // min can replace them.
    store().setInt(key::MaxTime, 0);
    store().setInt(key::MinTime, static_cast<int>(LifeBarParentLayer::SecondsToEmpty));
}

void countSession()
{
    addTo(me_iTotalSessionPlayed, 1);
    store().setInt(key::TotalSessionPlayed, me_iTotalSessionPlayed);
    // The flag is raised at the counts 2, 4, 6 and so on.
    if (me_iTotalSessionPlayed % 2 == 0)
        me_bShowAds = true;
}

void closeSession()
{
    store().setBool(key::GaugeStarted, false);
    store().setFloat(key::GaugeBonus, 0);
    countTowardsInterstitial();
}

} // namespace quillo
