#pragma once

#include "engine/app/Application.h"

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
    /// and sleeps until the next step. A picture that has long been still is looked at less often. A stall is never
    /// made up for. False once the program has ended, by which time the store is synced.
    bool runFrame();

    /// Delivers pending input and takes exactly one step, whatever the time, without drawing.
    void step();
    /// Records the picture and shows it, unless it is the one already shown.
    void draw();

    Overlay& overlay();

private:
    void deliverInput();
    void handle(const InputEvent& event);
    void takeDueSteps();
    void advance();
    void enterBackground();
    void enterForeground();
    void shutDown();

    Platform& m_platform;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<Overlay> m_overlay;
    Application* m_application = nullptr;
    std::unique_ptr<Canvas> m_shown;
    std::unique_ptr<Canvas> m_recorded;
    bool m_pictureIsUp = false; ///< Whether the window still holds m_shown.
    int m_stillFrames = 0;      ///< Recorded in a row without a change or input.
    double m_nextLook = 0;      ///< When a still picture is next recorded, on the platform's clock.
    bool m_inBackground = false;
    std::optional<double> m_nextStep; ///< On the platform's clock.
};

} // namespace engine
