/*
 * Replaces the window, the sound and the clock with plain members that a test can set and read.
 * Injected events wait in a queue and are polled in the order they came, while sounds, addresses
 * and the clipboard text are only noted down.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/platform/sdl/SdlPlatform.h"

namespace engine {

void RecordingAudio::playEffect(std::string_view file, Repeat repeat)
{
    played.emplace_back(file);
    // An effect looped twice is listed twice.
    if (repeat == Repeat::Loop)
        looping.emplace_back(file);
}

void RecordingAudio::playMusic(std::string_view file, Repeat)
{
    played.emplace_back(file);
    music = file;
    // New music plays even if the old was paused.
    musicPaused = false;
}

// Until setDesignSize() is called, one design unit is one pixel of the frame.
HeadlessPlatform::HeadlessPlatform(Size frame) : m_frame(frame), m_design(frame) {}

void HeadlessPlatform::inject(InputEvent event)
{
    m_events.push_back(std::move(event));
}

bool HeadlessPlatform::openWindow(std::string_view, const SurfaceAttributes&)
{
    return true;
}

Size HeadlessPlatform::frameSize() const
{
    return m_frame;
}

void HeadlessPlatform::setDesignSize(Size size)
{
    m_design = size;
}

std::optional<InputEvent> HeadlessPlatform::pollEvent()
{
    if (m_events.empty())
        return std::nullopt;
    InputEvent event = std::move(m_events.front());
    m_events.pop_front();
    return event;
}

void HeadlessPlatform::setTextInput(bool enabled)
{
    textInput = enabled;
}

void HeadlessPlatform::present(const Canvas&)
{
    ++framesPresented;
}

bool HeadlessPlatform::saveImage(const Canvas& canvas, const std::string& path)
{
    // With rendersImages off nothing is written, and the result is still true.
    return !rendersImages || renderToFile(canvas, m_design, m_frame, path);
}

Audio& HeadlessPlatform::audio()
{
    return sounds;
}

void HeadlessPlatform::openUrl(std::string_view url)
{
    openedUrls.emplace_back(url);
}

void HeadlessPlatform::setClipboard(std::string_view text)
{
    clipboard = text;
}

double HeadlessPlatform::now() const
{
    return m_now;
}

void HeadlessPlatform::sleep(double seconds)
{
    m_now += seconds;
}

bool HeadlessPlatform::waitForInput(double seconds)
{
    // A negative wait counts as none, so the clock does not go back.
    if (m_events.empty())
        sleep(std::max(seconds, 0.0));
    // True even when no event came: it says that input can end a wait here.
    return true;
}

} // namespace engine
