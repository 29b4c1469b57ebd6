#include "board/TimedModes.h"

#include "core/Globals.h"
#include "core/Sounds.h"
#include "core/StoreKeys.h"
#include "engine/storage/Store.h"

#include <algorithm>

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
    store().setInt(key::InterstitialCount, std::min(store().getInt(key::InterstitialCount), 1) + 1);
    store().flush();

    if (++me_iTotalSessionPlayed % 2 == 0)
        me_bShowAds = true;
}

} // namespace quillo
