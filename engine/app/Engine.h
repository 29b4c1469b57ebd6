#pragma once

#include "engine/app/Application.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Canvas;
class Overlay;
class Platform;
struct InputEvent;
struct Services;

/// Owns the services behind director(), store(), files() and audio(), and drives them. There is one at a time.
class Engine {
public:
    struct Folders {
        std::string assets;
        std::string writable; ///< Must exist.
    };

    /// The platform must outlive the engine.
    Engine(Platform& platform, Folders folders);
    /// Frees the scenes while the services still stand.
    ~Engine();

    /// Runs the application's launch handler and puts its first scene on stage.
    bool launch(Application& application);

    /// One turn of the real-time loop: delivers input, takes the steps that are due, draws if the picture has changed,
    /// and sleeps until the next step. Once the picture has long been still the steps are taken a few at a time, and
    /// while no action runs half a second at a time; either way it wakes at once for input.
    /// `hostWaits` tells it that the host has something of its own to move on, such as an answer, for which it keeps
    /// to every step. A stall is never made up for. False once the program has ended, by which time the store is
    /// synced.
    bool runFrame(bool hostWaits = false);

    /// Delivers pending input and takes exactly one step, whatever the time, without drawing.
    void step();
    /// Records the picture and shows it, unless it is the one already shown. Nothing is recorded while no node has
    /// changed what it draws.
    void draw();
    /// From now on draw() records a picture that no change was noted for as well, and asserts that it is the one
    /// shown, for tests.
    void checkStillPictures() { m_checksStill = true; }

    Overlay& overlay();

private:
    void record();
    /// The picture stood still for one more frame; after a while the platform is told.
    void countStillFrame();
    void deliverInput();
    void handle(const InputEvent& event);
    void takeDueSteps();
    void advance();
    void enterBackground();
    void enterForeground();
    void shutDown();
    /// How long a still picture may wait for the next steps.
    double restAtStill() const;

    Platform& m_platform;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<Overlay> m_overlay;
    Application* m_application = nullptr;
    std::unique_ptr<Canvas> m_shown;
    std::unique_ptr<Canvas> m_recorded;
    bool m_pictureIsUp = false;       ///< Whether the window still holds m_shown.
    int m_stillFrames = 0;            ///< Drawn in a row without a change or input.
    std::uint64_t m_changesShown = 0; ///< Node::changeCount() when the picture shown was recorded.
    bool m_inBackground = false;
    bool m_checksStill = false;
    std::optional<double> m_nextStep; ///< On the platform's clock.
    double m_restedFor = 0;           ///< How long the loop let the steps wait for a still picture.
};

} // namespace engine
