#include "board/TimedModes.h"

#include "core/Globals.h"
#include "core/HostRequests.h"
#include "core/Sounds.h"
#include "core/StoreKeys.h"
#include "engine/base/Format.h"
#include "engine/storage/Store.h"

namespace quillo {

using engine::store;

bool SecondTicker::advance(float dt)
{
    // Sixty steps of 1/60 s add up to a hair under one.
    constexpr float OneSecond = 0.9999;
    m_elapsed += dt;
    if (m_elapsed < OneSecond)
        return false;
    m_elapsed = 0;
    return true;
}

std::string getStringForValue(float seconds)
{
    const int whole = static_cast<int>(seconds);
    return engine::formatText("%02d:%02d", whole / 60 % 60, whole % 60);
}

void PlayTickSound(ClockSoundType type)
{
    if (!me_bSound)
        return;
    stopAllSounds();
    loopMusic(type == ClockSoundType::Fast ? sound::FastClock : sound::Clock);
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
