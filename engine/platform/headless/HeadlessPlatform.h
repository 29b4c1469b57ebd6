#pragma once

#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"

#include <deque>
#include <vector>

namespace engine {

/// Makes no sound, and notes what it was asked to play.
class RecordingAudio final : public Audio {
public:
    std::vector<std::string> played;  ///< Effects and music, in order.
    std::vector<std::string> looping; ///< The looped effects that have not been stopped.
    std::string music;                ///< Empty when stopped.
    bool musicPaused = false;

    void preloadEffect(std::string_view) override {}
    void playEffect(std::string_view file, Repeat repeat) override;
    void stopAllEffects() override { looping.clear(); }
    void preloadMusic(std::string_view) override {}
    void playMusic(std::string_view file, Repeat repeat) override;
    void stopMusic() override { music.clear(); }
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }
};

/// The twin of the real platform for tests: no window, input by injection, and a clock that only sleep() moves.
class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(Size frame = {768, 1024});

    /// Queues an event for the next step.
    void inject(InputEvent event);

    RecordingAudio sounds;
    std::vector<std::string> openedUrls;
    std::string clipboard;
    bool textInput = false;
    int framesPresented = 0;
    /// When set, saveImage() draws through the real renderer; else it only reports success.
    bool rendersImages = false;

    bool openWindow(std::string_view title, const SurfaceAttributes& attributes) override;
    Size frameSize() const override;
    void setDesignSize(Size size) override;
    std::optional<InputEvent> pollEvent() override;
    void setTextInput(bool enabled) override;
    void present(const Canvas& canvas) override;
    bool saveImage(const Canvas& canvas, const std::string& path) override;
    Audio& audio() override;
    void openUrl(std::string_view url) override;
    void setClipboard(std::string_view text) override;
    double now() const override;
    void sleep(double seconds) override;
    /// Moves the clock on as sleep() does, or not at all while an event waits.
    bool waitForInput(double seconds) override;

private:
    Size m_frame;
    Size m_design;
    std::deque<InputEvent> m_events;
    double m_now = 0;
};

} // namespace engine
