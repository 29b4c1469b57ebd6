#pragma once

#include "engine/audio/Audio.h"
#include "engine/base/Callback.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct Mix_Chunk;

namespace engine {

struct Mixer;

/// Sound through SDL2_mixer. Opening the device and decoding a file can each outlast a frame, so a thread of its own,
/// started by the first request, carries the requests out in order. The device is open only while sounds are asked
/// for, and closed after a few seconds of silence.
class SdlAudio final : public Audio {
public:
    SdlAudio();
    /// Waits for the requests that have been made.
    ~SdlAudio() override;

    void preloadEffect(std::string_view file) override;
    void playEffect(std::string_view file, Repeat repeat) override;
    void stopAllEffects() override;
    void preloadMusic(std::string_view file) override;
    void playMusic(std::string_view file, Repeat repeat) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;

private:
    /// Whether a request opens the device if it is closed. Stopping or pausing what does not play has nothing to do.
    enum class Needs { Nothing, Device };
    struct Request {
        Callback call; ///< Empty when nothing was asked for a while.
        Needs needs = Needs::Nothing;
    };
    enum class Device { Closed, Open, Failed };

    void play(int channel, std::string_view file, Repeat repeat);
    void post(Callback request, Needs needs = Needs::Nothing);

    // On the sound thread.
    void serve();
    void giveUpSound();
    void closeDevice();
    /// Waits for one; nothing when there will be no more. An open device is looked at now and then in between.
    std::optional<Request> nextRequest();
    Mix_Chunk* load(const std::string& path);

    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    std::deque<Request> m_requests;
    bool m_closing = false;

    std::unique_ptr<const Mixer> m_mixer; ///< Loaded by the sound thread; null without it.
    Device m_device = Device::Closed;
    std::map<std::string, Mix_Chunk*> m_sounds; ///< Null for a file that cannot be loaded.
    std::thread m_thread;
};

} // namespace engine
