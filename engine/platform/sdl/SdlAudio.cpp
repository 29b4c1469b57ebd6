#include "engine/platform/sdl/SdlAudio.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

namespace engine {
namespace {

// Music is decoded whole, like an effect, and has a channel to itself: a loop in memory has no gap.
constexpr int MusicChannel = 0;
constexpr int AnyFreeChannel = -1;
constexpr int ChannelCount = 64;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, ALSA would fill the terminal with its attempts.
void silenceAlsa()
{
    using Handler = decltype(&ignoreAlsaError);
    if (const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
        setHandler(ignoreAlsaError);
}

bool openDevice()
{
    silenceAlsa();
    constexpr int SampleRate = 44100;
    constexpr int BufferFrames = 1024;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) != 0) {
        logError("There is no sound device, so the game is silent");
        return false;
    }
    Mix_AllocateChannels(ChannelCount);
    Mix_ReserveChannels(MusicChannel + 1);
    return true;
}

} // namespace

SdlAudio::~SdlAudio()
{
    if (!m_thread.joinable())
        return;
    {
        const std::scoped_lock lock(m_mutex);
        m_closing = true;
    }
    m_wakeUp.notify_one();
    m_thread.join();
}

void SdlAudio::preloadEffect(std::string_view file)
{
    post([this, path = files().assetPath(file)] { load(path); });
}

void SdlAudio::playEffect(std::string_view file, Repeat repeat)
{
    play(AnyFreeChannel, file, repeat);
}

void SdlAudio::stopAllEffects()
{
    post([] {
        for (int channel = MusicChannel + 1; channel < ChannelCount; ++channel)
            Mix_HaltChannel(channel);
    });
}

void SdlAudio::preloadMusic(std::string_view file)
{
    preloadEffect(file);
}

void SdlAudio::playMusic(std::string_view file, Repeat repeat)
{
    stopMusic();
    play(MusicChannel, file, repeat);
}

void SdlAudio::stopMusic()
{
    post([] { Mix_HaltChannel(MusicChannel); });
}

void SdlAudio::pauseMusic()
{
    post([] { Mix_Pause(MusicChannel); });
}

void SdlAudio::resumeMusic()
{
    post([] { Mix_Resume(MusicChannel); });
}

void SdlAudio::play(int channel, std::string_view file, Repeat repeat)
{
    post([this, channel, path = files().assetPath(file), repeat] {
        if (Mix_Chunk* sound = load(path))
            Mix_PlayChannel(channel, sound, repeat == Repeat::Loop ? -1 : 0);
    });
}

void SdlAudio::post(Callback request)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_requests.push_back(std::move(request));
    }
    m_wakeUp.notify_one();
    if (!m_thread.joinable())
        m_thread = std::thread(&SdlAudio::serve, this);
}

void SdlAudio::serve()
{
    const bool hasDevice = openDevice();
    while (const Callback request = nextRequest()) {
        if (hasDevice)
            request();
    }
    for (const auto& [path, sound] : m_sounds)
        Mix_FreeChunk(sound);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_TLSCleanup();
}

Callback SdlAudio::nextRequest()
{
    std::unique_lock lock(m_mutex);
    m_wakeUp.wait(lock, [this] { return m_closing || !m_requests.empty(); });
    if (m_requests.empty())
        return {};
    Callback request = std::move(m_requests.front());
    m_requests.pop_front();
    return request;
}

Mix_Chunk* SdlAudio::load(const std::string& path)
{
    const auto [entry, isNew] = m_sounds.try_emplace(path);
    if (isNew) {
        entry->second = Mix_LoadWAV(path.c_str());
        if (!entry->second)
            logError("Cannot load the sound %s", path.c_str());
    }
    return entry->second;
}

} // namespace engine
