#include "engine/app/Engine.h"

#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/overlay/Overlay.h"
#include "engine/platform/Platform.h"
#include "engine/render/Canvas.h"
#include "engine/scene/CallbackScope.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"

#include <cassert>

namespace engine {

struct Services {
    Services(Platform& machine, Engine::Folders folders)
        : platform(machine), files(std::move(folders.assets), std::move(folders.writable)),
          store(files.writablePath("settings.db")), stage(machine), director(machine)
    {
        if (!store.canSave())
            files.stopWriting();
    }

    Platform& platform;
    Files files;
    Store store;
    Stage stage;
    Director director;
};

namespace {

/// A slow frame is caught up with; a longer gap is a stall, and is dropped.
constexpr double LongestLag = 0.1;
/// How often a minimised game looks for events.
constexpr double BackgroundNap = 0.05;
/// A sleep that ends this much early still takes its step.
constexpr double EarlyWake = 0.001;
/// After this many frames that looked the same, the steps are taken only a few at a time, unless input comes: what an
/// action then starts to move does so a few steps late.
constexpr int StillFramesBeforeRest = 30;
constexpr int StepsPerFrameAtRest = 4;
/// While no action runs, the steps are taken half a second at a time: what is left, selectors, polls for what the host
/// and the player do, and the host's answers and input wake the loop. It wakes at least that often for a signal, which
/// ends no wait.
constexpr double IdleNap = 0.5;

Services* currentServices = nullptr;

Services& services()
{
    assert(currentServices && "there is no Engine");
    return *currentServices;
}

} // namespace

Engine::Engine(Platform& platform, Folders folders)
    : m_platform(platform), m_services(std::make_unique<Services>(platform, std::move(folders))),
      m_shown(std::make_unique<Canvas>()), m_recorded(std::make_unique<Canvas>())
{
    assert(!currentServices && "there is another Engine");
    currentServices = m_services.get();
    m_overlay = std::make_unique<Overlay>();
    director().m_toastBox = [this] { return m_overlay->getToastBox(); };
}

Engine::~Engine()
{
    director().dropCaptures();
    stage().clear();
    m_overlay.reset();
    m_services.reset();
    currentServices = nullptr;
}

bool Engine::launch(Application& application)
{
    const CallbackScope scope;
    director().m_surface = application.surfaceAttributes();
    if (!application.onLaunch()) {
        director().end();
        return false;
    }
    m_application = &application;
    return true;
}

bool Engine::runFrame(bool hostWaits)
{
    deliverInput();
    takeDueSteps();
    if (director().hasEnded()) {
        shutDown();
        return false;
    }
    if (m_inBackground) {
        m_platform.sleep(BackgroundNap);
        return true;
    }
    draw();
    // The steps may then wait, and are taken together, where input can still wake the loop.
    if (m_stillFrames >= StillFramesBeforeRest && !hostWaits) {
        const double rest = restAtStill();
        // The steps that it lets wait are no stall.
        m_restedFor = rest;
        if (m_platform.waitForInput(*m_nextStep + rest - director().m_stepInterval - m_platform.now()))
            return true;
    }
    if (const double rest = *m_nextStep - m_platform.now(); rest > 0)
        m_platform.sleep(rest);
    return true;
}

void Engine::step()
{
    deliverInput();
    advance();
    if (director().hasEnded())
        shutDown();
}

void Engine::draw()
{
    const std::uint64_t changes = Node::changeCount();
    if (m_pictureIsUp && changes == m_changesShown) {
        countStillFrame();
        if (m_checksStill) {
            record();
            assert(*m_recorded == *m_shown && "a node changed what it draws without noting it");
        }
        return;
    }
    m_changesShown = changes;
    record();
    if (m_pictureIsUp && *m_recorded == *m_shown) {
        countStillFrame();
        return;
    }
    m_stillFrames = 0;
    m_shown.swap(m_recorded);
    m_platform.present(*m_shown);
    m_pictureIsUp = true;
}

void Engine::countStillFrame()
{
    if (++m_stillFrames == StillFramesBeforeRest)
        m_platform.standsStill();
}

void Engine::record()
{
    m_recorded->clear();
    stage().scenes.draw(*m_recorded);
    m_overlay->draw(*m_recorded);
}

Overlay& Engine::overlay()
{
    return *m_overlay;
}

void Engine::deliverInput()
{
    if (m_overlay->isSheetUp())
        stage().input.cancelTouch();
    while (!director().hasEnded()) {
        const std::optional<InputEvent> event = m_platform.pollEvent();
        if (!event)
            return;
        m_stillFrames = 0;
        handle(*event);
    }
}

void Engine::handle(const InputEvent& event)
{
    using enum InputEvent::Kind;
    switch (event.kind) {
    case Exposed: m_pictureIsUp = false; break;
    case Background: enterBackground(); break;
    case Foreground: enterForeground(); break;
    case Quit: director().end(); break;
    default:
        if (m_overlay->handle(event) || m_overlay->isSheetUp())
            stage().input.cancelTouch();
        else
            stage().input.deliver(event);
    }
}

void Engine::takeDueSteps()
{
    const double now = m_platform.now();
    if (!m_nextStep || now - *m_nextStep > LongestLag + std::exchange(m_restedFor, 0))
        m_nextStep = now;
    for (; *m_nextStep <= now + EarlyWake; *m_nextStep += director().m_stepInterval)
        advance();
}

void Engine::advance()
{
    if (m_inBackground || director().hasEnded())
        return;
    m_overlay->step(director().m_stepInterval);
    if (m_overlay->isSheetUp())
        return;
    director().step();
    if (m_application) {
        const CallbackScope scope;
        m_application->onStep();
    }
}

void Engine::enterBackground()
{
    if (std::exchange(m_inBackground, true))
        return;
    stage().input.cancelTouch();
    const CallbackScope scope;
    if (m_application)
        m_application->onEnterBackground();
}

void Engine::enterForeground()
{
    if (!std::exchange(m_inBackground, false))
        return;
    m_nextStep.reset();
    m_pictureIsUp = false;
    const CallbackScope scope;
    if (m_application)
        m_application->onEnterForeground();
}

double Engine::restAtStill() const
{
    if (stage().scheduler.hasDueActions() || stage().scenes.isChanging() || !m_overlay->isStill() ||
        !director().m_captures.empty())
        return StepsPerFrameAtRest * director().m_stepInterval;
    return IdleNap;
}

void Engine::shutDown()
{
    enterBackground();
    store().sync();
}

Director& director()
{
    return services().director;
}

Store& store()
{
    return services().store;
}

Files& files()
{
    return services().files;
}

Audio& audio()
{
    return services().platform.audio();
}

} // namespace engine
