#pragma once

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

class Platform;

/// Runs one scene at a time in a window, in fixed steps.
class Director {
public:
    explicit Director(Platform& platform);
    ~Director();

    bool hasView() const;
    /// Opens the window. A failure is logged.
    bool openView(std::string_view title);
    /// The window's size in pixels when it was opened.
    Size getFrameSize() const;
    Size getDesignSize() const;
    /// The design area is stretched over the whole frame, each axis by its own factor.
    void setDesignSize(Size size);
    /// The length of a step; 1/60 s unless set.
    void setStepInterval(float seconds);

    /// The scene that is shown or, during a transition, the incoming one.
    Scene* getRunningScene() const;
    /// Takes effect at the end of the frame. Of two replacements the last wins, and an outgoing scene cannot replace
    /// the scene again. From here to the end of the transition no touch or key is delivered; custom events are.
    /// The first scene of all starts at once.
    void replaceScene(Ref<Scene> scene, Transition transition = {});
    /// Whether a replacement is pending or its transition is running.
    bool isChangingScene() const;

    /// While stopped, no step is taken, and the time is not made up later.
    void stopAnimation();
    void startAnimation();
    /// Ends the program at the end of the frame, after the application's background handler.
    void end();
    bool hasEnded() const;

    using CaptureHandler = std::function<void(bool succeeded, const std::string& path)>;
    /// Writes a later frame as a PNG to `name` in the writable folder. `done` is dropped if `owner` has gone by then.
    /// Both captures fail, and leave the file as it was, while the folder may not be written (Files::mayWrite).
    void captureScreen(std::string_view name, Node& owner, CaptureHandler done);
    /// Writes the screen as it stands, at once, as a PNG to `name` in the writable folder. Input comes between steps,
    /// so this is the frame that the player sees as it arrives. A file that could not be written whole is removed.
    bool captureScreenNow(std::string_view name);

    /// Hands the address to the desktop's opener.
    void openUrl(std::string_view url);

    /// Where the host's toast lies over the scene, in design units; none while there is none.
    std::optional<Rect> getToastBox() const;

private:
    friend class Engine;
    struct Capture;

    void step();
    void write(const Capture& capture);
    bool saveScreen(const std::string& path);
    void dropCaptures();

    Platform& m_platform;
    SurfaceAttributes m_surface;
    Size m_designSize{768, 1024};
    float m_stepInterval = 1.0F / 60;
    bool m_hasView = false;
    bool m_animating = true;
    bool m_ended = false;
    std::vector<Capture> m_captures;
    std::function<std::optional<Rect>()> m_toastBox;
};

/// The running engine's director.
Director& director();

} // namespace engine
