#pragma once

#include "engine/app/Application.h"
#include "engine/input/Input.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Audio;
class Canvas;

/// Everything that the engine asks of the machine.
class Platform {
public:
    virtual ~Platform() = default;

    /// A failure is logged.
    virtual bool openWindow(std::string_view title, const SurfaceAttributes& attributes) = 0;
    /// In pixels, as the window was opened.
    virtual Size frameSize() const = 0;
    /// Sets the coordinates of input and of canvases.
    virtual void setDesignSize(Size size) = 0;

    virtual std::optional<InputEvent> pollEvent() = 0;
    virtual void setTextInput(bool enabled) = 0;

    virtual void present(const Canvas& canvas) = 0;
    /// The picture presented last has stood still for a while: what was kept to draw the changes that came over and
    /// over may go.
    virtual void standsStill() {}
    /// Writes the picture as a PNG of the frame's size.
    virtual bool saveImage(const Canvas& canvas, const std::string& path) = 0;

    virtual Audio& audio() = 0;
    virtual void openUrl(std::string_view url) = 0;
    virtual void setClipboard(std::string_view text) = 0;

    /// Seconds on a clock that never goes back.
    virtual double now() const = 0;
    virtual void sleep(double seconds) = 0;
    /// Sleeps that long, or until input comes if that is sooner. False, at once, where input cannot end a sleep.
    virtual bool waitForInput(double /*seconds*/) { return false; }
};

} // namespace engine
