#pragma once

#include "engine/render/Compositor.h"

#include <optional>

namespace engine {

/// Draws canvases into a frame in memory, on black. From one canvas to the next it draws only the part that differs.
///
/// The processor does the drawing. For flat pictures that is fast enough, gives the same pixels on every machine, needs
/// no display, and costs a fraction of the start-up time and memory of OpenGL where that runs in software.
class Renderer {
public:
    /// The design area is stretched over the whole frame, whose size is in pixels.
    Renderer(Size designSize, Size frameSize);

    /// Returns the part of the frame that was drawn anew.
    PixelRect render(const Canvas& canvas);
    const Bitmap& frame() const { return m_frame; }

private:
    using Commands = Compositor::Commands;

    PixelRect difference(Commands before, Commands after) const;
    void drawInBands(Commands commands, const PixelRect& area);

    Bitmap m_frame;
    std::optional<Canvas> m_shown;
    std::deque<Compositor> m_compositors; ///< A large area is cut into bands, which these draw side by side.
};

} // namespace engine
