/*
 * Drives the stage in fixed steps, and passes window, scene and capture requests on to the
 * Platform and the Stage. A step first takes over the captures requested so far, then steps the
 * stage, then draws the scene anew for each capture and saves it. Stopping and ending only set
 * flags: step() reads the first, and hasEnded() reports the second.
 */
#include "engine/app/Director.h"

#include "engine/platform/Platform.h"
#include "engine/render/Canvas.h"
#include "engine/scene/CallbackScope.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"

#include <filesystem>

namespace engine {

struct Director::Capture {
    std::string path;
    Ref<Duty> watch;
    CaptureHandler done;
};

Director::Director(Platform& platform) : m_platform(platform) {}

// Defined here, where Capture is complete, as the vector of captures needs that to destroy its
// elements.
Director::~Director() = default;

bool Director::hasView() const
{
    return m_hasView;
}

bool Director::openView(std::string_view title)
{
    // A failed opening may be tried again; once the window is open, a further call keeps it and
    // ignores the title.
    if (!m_hasView && m_platform.openWindow(title, m_surface)) {
        m_hasView = true;
        // The size may have been set before there was a window.
        m_platform.setDesignSize(m_designSize);
    }
    return m_hasView;
}

Size Director::getFrameSize() const
{
    return m_platform.frameSize();
}

Size Director::getDesignSize() const
{
    return m_designSize;
}

void Director::setDesignSize(Size size)
{
    m_designSize = size;
    m_platform.setDesignSize(size);
}

void Director::setStepInterval(float seconds)
{
    if (seconds > 0)
        m_stepInterval = seconds;
}

Scene* Director::getRunningScene() const
{
    return stage().scenes.running();
}

void Director::replaceScene(Ref<Scene> scene, Transition transition)
{
    stage().scenes.replace(std::move(scene), transition);
}

bool Director::isChangingScene() const
{
    return stage().scenes.isChanging();
}

void Director::stopAnimation()
{
    m_animating = false;
}

void Director::startAnimation()
{
    m_animating = true;
}

void Director::end()
{
    m_ended = true;
}

bool Director::hasEnded() const
{
    return m_ended;
}

void Director::captureScreen(std::string_view name, Node& owner, CaptureHandler done)
{
    m_captures.push_back({files().writablePath(name), stage().watches.add(owner), std::move(done)});
}

bool Director::captureScreenNow(std::string_view name)
{
    return saveScreen(files().writablePath(name));
}

void Director::openUrl(std::string_view url)
{
    m_platform.openUrl(url);
}

std::optional<Rect> Director::getToastBox() const
{
    return m_toastBox ? m_toastBox() : std::nullopt;
}

void Director::step()
{
    if (!m_animating)
        return;
    // Taken out first, so a capture requested during the step or by a handler waits for the next
    // step.
    const std::vector<Capture> captures = std::exchange(m_captures, {});
    stage().step(m_stepInterval);
    for (const Capture& capture : captures)
        write(capture);
}

void Director::write(const Capture& capture)
{
    const bool succeeded = saveScreen(capture.path);
    if (capture.watch->isActive() && capture.done) {
        const CallbackScope scope(*capture.watch->owner);
        capture.done(succeeded, capture.path);
    }
    capture.watch->state = Duty::State::Stopped;
}

bool Director::saveScreen(const std::string& path)
{
    // Checked before anything is drawn or removed, so an existing file survives.
    if (!files().mayWrite())
        return false;
    Canvas canvas;
    stage().scenes.draw(canvas);
    if (m_platform.saveImage(canvas, path))
        return true;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return false;
}

void Director::dropCaptures()
{
    // The list is already empty when the old handlers are destroyed.
    std::exchange(m_captures, {});
}

} // namespace engine
