#pragma once

#include <string_view>

namespace engine {

/// Sounds by asset name. A missing file gives one log line; with no sound device everything is silent.
class Audio {
public:
    enum class Repeat { Once, Loop };

    virtual ~Audio() = default;

    virtual void preloadEffect(std::string_view file) = 0;
    /// Effects overlap.
    virtual void playEffect(std::string_view file, Repeat repeat) = 0;
    /// Leaves the music playing.
    virtual void stopAllEffects() = 0;

    virtual void preloadMusic(std::string_view file) = 0;
    /// There is one music channel: this replaces what it plays.
    virtual void playMusic(std::string_view file, Repeat repeat) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
};

/// The running engine's audio.
Audio& audio();

} // namespace engine
