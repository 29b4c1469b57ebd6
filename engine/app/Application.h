#pragma once

namespace engine {

/// The bits of colour, depth and stencil that an application asks of its window.
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;

    bool operator==(const SurfaceAttributes&) const = default;
};

/// The game as the engine sees it. There is one at a time; it registers itself on construction.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* current();

    /// Asked once, before the launch.
    virtual SurfaceAttributes surfaceAttributes() const = 0;
    /// Opens the view and runs the first scene. False ends the program.
    virtual bool onLaunch() = 0;
    /// The window was minimised, or is about to close.
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    /// After each step of the running scene.
    virtual void onStep() {}
};

} // namespace engine
