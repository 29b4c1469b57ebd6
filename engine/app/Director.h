#pragma once

#include "engine/scene/Scene.h"

#include <string>

namespace engine {

/// How one scene gives way to the next.
struct Transition {
    enum class Kind { Cut, SlideFromLeft, SlideFromRight, CrossFade };

    Kind kind = Kind::Cut;
    float seconds = 0;

    static constexpr Transition slideFromLeft(float time) { return {Kind::SlideFromLeft, time}; }
    static constexpr Transition slideFromRight(float time) { return {Kind::SlideFromRight, time}; }
    static constexpr Transition crossFade(float time) { return {Kind::CrossFade, time}; }
};

/// Runs one scene at a time in a window, in fixed steps.
class Director {
public:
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
    void replaceScene(Ref<Scene> scene, Transition transition = {});
    /// Whether a replacement is pending or its transition is running.
    bool isChangingScene() const;

    /// While stopped, no step is taken, and the time is not made up later.
    void stopAnimation();
    void startAnimation();
    /// Ends the program at the end of the frame.
    void end();
    bool hasEnded() const;

    using CaptureHandler = std::function<void(bool succeeded, const std::string& path)>;
    /// Writes a later frame as a PNG to `name` in the writable folder. `done` is dropped if `owner` has gone by then.
    void captureScreen(std::string_view name, Node& owner, CaptureHandler done);

    /// Hands the address to the desktop's opener.
    void openUrl(std::string_view url);
};

/// The running engine's director.
Director& director();

} // namespace engine
