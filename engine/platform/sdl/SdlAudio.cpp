#include "engine/platform/sdl/SdlAudio.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <chrono>
#include <dlfcn.h>
#include <memory>

namespace engine {

/// SDL2_mixer, which the sound thread loads as it starts. With the decoders that it links it is some forty libraries,
/// which had been a third of the game library's loading on the way to the first frame.
struct Mixer {
    decltype(&Mix_OpenAudioDevice) openAudioDevice;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_ReserveChannels) reserveChannels;
    decltype(&Mix_LoadWAV) loadWav;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_Quit) quit;
};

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

/// Without a sound card, ALSA, which the mixer brings, would fill the terminal with its attempts.
void silenceAlsa(void* mixer)
{
    using Handler = decltype(&ignoreAlsaError);
    if (const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(mixer, "snd_lib_error_set_handler")))
        setHandler(ignoreAlsaError);
}

/// Null if the library or any of its functions is missing.
std::unique_ptr<const Mixer> loadMixer()
{
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        logError("Cannot load SDL2_mixer (%s)", dlerror());
        return nullptr;
    }
    silenceAlsa(library);
    bool complete = true;
    const auto find = [&]<typename Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        complete = complete && function;
    };
    auto mixer = std::make_unique<Mixer>();
    find(mixer->openAudioDevice, "Mix_OpenAudioDevice");
    find(mixer->allocateChannels, "Mix_AllocateChannels");
    find(mixer->reserveChannels, "Mix_ReserveChannels");
    find(mixer->loadWav, "Mix_LoadWAV");
    find(mixer->freeChunk, "Mix_FreeChunk");
    find(mixer->playChannel, "Mix_PlayChannel");
    find(mixer->haltChannel, "Mix_HaltChannel");
    find(mixer->pause, "Mix_Pause");
    find(mixer->resume, "Mix_Resume");
    find(mixer->playing, "Mix_Playing");
    find(mixer->closeAudio, "Mix_CloseAudio");
    find(mixer->quit, "Mix_Quit");
    if (!complete) {
        logError("SDL2_mixer lacks a function that the game needs");
        return nullptr;
    }
    return mixer;
}

bool openDevice(const Mixer& mixer)
{
    constexpr int SampleRate = 44100;
    constexpr int BufferFrames = 1024;
    if (mixer.openAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) != 0)
        return false;
    mixer.allocateChannels(ChannelCount);
    mixer.reserveChannels(MusicChannel + 1);
    return true;
}

} // namespace

SdlAudio::SdlAudio() = default;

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
    post([this] {
        for (int channel = MusicChannel + 1; channel < ChannelCount; ++channel)
            m_mixer->haltChannel(channel);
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
    post([this] { m_mixer->haltChannel(MusicChannel); });
}

void SdlAudio::pauseMusic()
{
    post([this] { m_mixer->pause(MusicChannel); });
}

void SdlAudio::resumeMusic()
{
    post([this] { m_mixer->resume(MusicChannel); });
}

void SdlAudio::play(int channel, std::string_view file, Repeat repeat)
{
    post(
        [this, channel, path = files().assetPath(file), repeat] {
            if (Mix_Chunk* sound = load(path))
                m_mixer->playChannel(channel, sound, repeat == Repeat::Loop ? -1 : 0);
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
    m_mixer = loadMixer();
    if (!m_mixer || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        giveUpSound();
    int quietChecks = 0;
    while (const std::optional<Request> request = nextRequest()) {
        if (!request->call) {
            // Nothing was asked for a while. A device that plays nothing would still wake its thread for every buffer.
            quietChecks = m_mixer->playing(-1) > 0 ? 0 : quietChecks + 1;
            if (quietChecks == QuietChecksBeforeClosing)
                closeDevice();
            continue;
        }
        quietChecks = 0;
        if (request->needs == Needs::Device && m_device == Device::Closed) {
            if (openDevice(*m_mixer))
                m_device = Device::Open;
            else
                giveUpSound();
        }
        if (m_device == Device::Open)
            request->call();
    }
    for (const auto& [path, sound] : m_sounds)
        m_mixer->freeChunk(sound);
    closeDevice();
    if (m_mixer)
        m_mixer->quit();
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
        m_mixer->closeAudio();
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
        entry->second = m_mixer->loadWav(path.c_str());
        if (!entry->second)
            logError("Cannot load the sound %s", path.c_str());
    }
    return entry->second;
}

} // namespace engine
