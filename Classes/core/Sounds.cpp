/*
 * Hands file names to the engine's audio, reading me_bSound at the moment of each start.
 */
#include "core/Sounds.h"

#include "core/Globals.h"
#include "engine/audio/Audio.h"

namespace quillo {

using engine::audio;
using Repeat = engine::Audio::Repeat;

void playEffect(std::string_view file)
{
    if (me_bSound)
        audio().playEffect(file, Repeat::Once);
}

void loopEffect(std::string_view file)
{
    if (me_bSound)
        audio().playEffect(file, Repeat::Loop);
}

void loopMusic(std::string_view file)
{
    if (me_bSound)
        audio().playMusic(file, Repeat::Loop);
}

void playClickSound()
{
    playEffect(sound::Click);
}

void PlayTransitionSound()
{
    playEffect(sound::Transition);
}

void stopAllSounds()
{
    // Not tied to me_bSound, so that sounds begun before the setting was turned off can still be
    // stopped.
    audio().stopMusic();
    audio().stopAllEffects();
}

} // namespace quillo
