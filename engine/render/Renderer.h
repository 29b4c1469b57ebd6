#pragma once

#include "engine/render/Painter.h"

#include <deque>

namespace engine {

/// Draws canvases into a frame in memory, on black. From one canvas to the next it draws only the part that differs.
class Renderer {
public:
    /// The design area is stretched over the whole frame, whose size is in pixels.
    Renderer(Size designSize, Size frameSize);

    /// Returns the part of the frame that was drawn anew.
    PixelRect render(const Canvas& canvas);
    const Bitmap& frame() const { return m_frame; }

private:
    using Commands = std::span<const Canvas::Command>;

    PixelRect difference(Commands before, Commands after) const;
    PixelRect reach(Commands commands) const;
    void draw(Commands commands, Bitmap& target, const PixelRect& clip, std::size_t depth);
    /// `commands` run from the one that begins the layer to the one that ends it.
    void drawLayer(Commands commands, Bitmap& target, const PixelRect& clip, std::size_t depth);

    Painter m_painter;
    Bitmap m_frame;
    std::optional<Canvas> m_shown;
    std::deque<Bitmap> m_layers; ///< One for each depth, kept for their memory.
};

} // namespace engine
