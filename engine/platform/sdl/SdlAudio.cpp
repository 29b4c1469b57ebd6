#include "engine/platform/sdl/SdlAudio.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <chrono>
#include <dlfcn.h>

namespace engine {
namespace {

// Music is decoded whole, like an effect, and has a channel to itself: a loop in memory has no gap.
constexpr int MusicChannel = 0;
constexpr int AnyFreeChannel = -1;
constexpr int ChannelCount = 64;
/// How often an open device is asked whether it plays anything, and after how many silent answers it is closed. The
/// sounds stay loaded, in the format that the device is opened with again.
constexpr auto QuietCheck = std::chrono::seconds(1);
constexpr int QuietChecksBeforeClosing = 5;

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
    constexpr int SampleRate = 44100;
    constexpr int BufferFrames = 1024;
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) != 0)
        return false;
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
    post([this, path = files().assetPath(file)] { load(path); }, Needs::Device);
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
    post(
        [this, channel, path = files().assetPath(file), repeat] {
            if (Mix_Chunk* sound = load(path))
                Mix_PlayChannel(channel, sound, repeat == Repeat::Loop ? -1 : 0);
        },
        Needs::Device);
}

void SdlAudio::post(Callback request, Needs needs)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_requests.push_back({std::move(request), needs});
    }
    m_wakeUp.notify_one();
    if (!m_thread.joinable())
        m_thread = std::thread(&SdlAudio::serve, this);
}

void SdlAudio::serve()
{
    silenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        giveUpSound();
    int quietChecks = 0;
    while (const std::optional<Request> request = nextRequest()) {
        if (!request->call) {
            // Nothing was asked for a while. A device that plays nothing would still wake its thread for every buffer.
            quietChecks = Mix_Playing(-1) > 0 ? 0 : quietChecks + 1;
            if (quietChecks == QuietChecksBeforeClosing)
                closeDevice();
            continue;
        }
        quietChecks = 0;
        if (request->needs == Needs::Device && m_device == Device::Closed) {
            if (openDevice())
                m_device = Device::Open;
            else
                giveUpSound();
        }
        if (m_device == Device::Open)
            request->call();
    }
    for (const auto& [path, sound] : m_sounds)
        Mix_FreeChunk(sound);
    closeDevice();
    Mix_Quit();
    SDL_TLSCleanup();
}

void SdlAudio::giveUpSound()
{
    logError("There is no sound device, so the game is silent");
    m_device = Device::Failed;
}

void SdlAudio::closeDevice()
{
    if (m_device == Device::Open)
        Mix_CloseAudio();
    if (m_device != Device::Failed)
        m_device = Device::Closed;
}

std::optional<SdlAudio::Request> SdlAudio::nextRequest()
{
    std::unique_lock lock(m_mutex);
    const auto isDue = [this] { return m_closing || !m_requests.empty(); };
    if (m_device == Device::Open)
        m_wakeUp.wait_for(lock, QuietCheck, isDue);
    else
        m_wakeUp.wait(lock, isDue);
    if (m_requests.empty())
        return m_closing ? std::nullopt : std::optional<Request>(Request{});
    Request request = std::move(m_requests.front());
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
