#include "board/TimedModes.h"

#include "board/LifeBarParentLayer.h"
#include "core/Globals.h"
#include "core/HostRequests.h"
#include "core/Sounds.h"
#include "core/StoreKeys.h"
#include "engine/actions/Timing.h"

namespace quillo {

bool SecondTicker::advance(float dt)
{
    m_elapsed += dt;
    if (!hasReached(m_elapsed, 1))
        return false;
    m_elapsed = 0;
    return true;
}

std::string getStringForValue(float seconds)
{
    const int whole = static_cast<int>(seconds);
    return formatText("%02d:%02d", whole / 60 % 60, whole % 60);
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
    store().setInt(key::MaxTime, 0);
    store().setInt(key::MinTime, static_cast<int>(LifeBarParentLayer::SecondsToEmpty));
}

void countFinishedSession()
{
    store().setBool(key::GaugeStarted, false);
    store().setFloat(key::GaugeBonus, 0);
    countTowardsInterstitial();
    store().setInt(key::TotalSessionPlayed, ++me_iTotalSessionPlayed);
    store().flush();

    if (me_iTotalSessionPlayed % 2 == 0)
        me_bShowAds = true;
}

} // namespace quillo
