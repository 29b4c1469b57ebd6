/*
 * Joins the window, sound, input and renderer into the platform that the engine drives. Events
 * come in through pollEvent, which puts a signal or a lost display, as a quit event, ahead of
 * SDL's own queue; pictures go out through present, which also starts the preloader. Drawing and
 * pointer positions share one design size, which openWindow resets to the frame's, so
 * setDesignSize has to come after it.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/platform/sdl/UrlOpener.h"
#include "engine/render/Preload.h"
#include "engine/text/TextLayout.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <future>
#include <thread>
#include <utility>

namespace engine {
namespace {

// The signal handler only sets this flag and pollEvent clears it, so signals that arrive between
// two polls give a single quit event.
std::atomic<bool> toldToEnd = false;

/// The part of SDL that the process shares. It outlives the window and the sound.
struct SdlLibrary {
    SdlLibrary()
    {
        // A closed terminal or a logout hangs up; that ends the game as a polite kill does, saving it first.
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            std::signal(signal, [](int) { toldToEnd = true; });
    }
    ~SdlLibrary()
    {
        if (!SdlWindow::displayLost())
            SDL_Quit();
    }
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;
};

class SdlPlatform final : public Platform {
public:
    explicit SdlPlatform(WindowOptions options) : m_options(std::move(options)) {}
    ~SdlPlatform() override
    {
        // This runs before the members are destroyed, so that the window's own destructor finds
        // nothing left to close on a display that no longer answers.
        if (m_window && SdlWindow::displayLost())
            m_window->abandon();
    }
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // The renderer always has eight bits a channel, and needs neither a depth nor a stencil buffer.
    bool openWindow(std::string_view title, const SurfaceAttributes&) override
    {
        m_window = SdlWindow::open(title, m_options);
        m_designSize = frameSize();
        return m_window.has_value();
    }

    Size frameSize() const override { return m_window ? m_window->frameSize() : Size(); }
    void setDesignSize(Size size) override { m_designSize = size; }

    std::optional<InputEvent> pollEvent() override
    {
        // A lost display stays lost, so m_toldOfLoss keeps it from giving a quit event on every
        // poll.
        if (toldToEnd.exchange(false) || (SdlWindow::displayLost() && !std::exchange(m_toldOfLoss, true)))
            return InputEvent{.kind = InputEvent::Kind::Quit};

        const auto toDesign = [this](int x, int y) { return m_window->toDesign(x, y, m_designSize); };
        for (SDL_Event raw; m_window && SDL_PollEvent(&raw);) {
            if (raw.type == SDL_WINDOWEVENT)
                m_window->invalidate();
            if (std::optional<InputEvent> event = translate(raw, toDesign))
                return event;
        }
        return std::nullopt;
    }

    void setTextInput(bool enabled) override { enabled ? SDL_StartTextInput() : SDL_StopTextInput(); }

    void present(const Canvas& canvas) override
    {
        if (!m_window || SdlWindow::displayLost())
            return;
        m_window->present(canvas, m_designSize);
        // The scale is frame pixels per design unit: 768 pixels over a design 1536 wide give 0.5.
        if (!m_preloader)
            m_preloader.emplace(frameSize().width / m_designSize.width);
    }

    void standsStill() override
    {
        if (m_window)
            m_window->standsStill();
    }

    bool saveImage(const Canvas& canvas, const std::string& path) override
    {
        return m_window && renderToFile(canvas, m_designSize, frameSize(), path);
    }

    Audio& audio() override { return m_audio; }
    void openUrl(std::string_view url) override { openOnDesktop(std::string(url)); }
    void setClipboard(std::string_view text) override { SDL_SetClipboardText(std::string(text).c_str()); }

    double now() const override { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }
    void sleep(double seconds) override { std::this_thread::sleep_for(Seconds(seconds)); }
    bool waitForInput(double seconds) override
    {
        // Given a null event, SDL leaves what arrived in the queue for pollEvent. A negative time
        // becomes 0, since SDL takes -1 as waiting without end; 0.0169 seconds becomes 16
        // milliseconds.
        if (m_window)
            SDL_WaitEventTimeout(nullptr, std::max(static_cast<int>(seconds * 1000), 0));
        // Tells whether there is a window to wait on, not whether input came.
        return m_window.has_value();
    }

private:
    using Seconds = std::chrono::duration<double>;

    // Declared first so that it is destroyed last, once the window and the sound have let go of
    // SDL.
    SdlLibrary m_library;
    std::future<void> m_fontsReady =
        std::async(std::launch::async, TextLayout::prepareFonts); ///< While the window opens.
    WindowOptions m_options;
    std::optional<SdlWindow> m_window;
    Size m_designSize;
    SdlAudio m_audio;
    std::optional<Preloader> m_preloader; ///< Starts once the first frame is up.
    bool m_toldOfLoss = false;
};

} // namespace

std::unique_ptr<Platform> makeSdlPlatform(const WindowOptions& options)
{
    return std::make_unique<SdlPlatform>(options);
}

} // namespace engine
