#pragma once

#include "engine/audio/Audio.h"
#include "engine/base/Callback.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>

struct Mix_Chunk;

namespace engine {

/// Sound through SDL2_mixer. Opening the device and decoding a file can each outlast a frame, so a thread of its own,
/// started by the first request, carries the requests out in order.
class SdlAudio final : public Audio {
public:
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
    void play(int channel, std::string_view file, Repeat repeat);
    void post(Callback request);

    // On the sound thread.
    void serve();
    /// Waits for one; empty when there will be no more.
    Callback nextRequest();
    Mix_Chunk* load(const std::string& path);

    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    std::deque<Callback> m_requests;
    bool m_closing = false;

    std::map<std::string, Mix_Chunk*> m_sounds; ///< Null for a file that cannot be loaded.
    std::thread m_thread;
};

} // namespace engine
