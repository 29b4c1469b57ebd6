#pragma once

#include "engine/render/Painter.h"

#include <deque>
#include <utility>
#include <vector>

namespace engine {

/// Carries out a canvas's commands: its fills, and the layers for its groups and stencils.
class Compositor {
public:
    using Commands = std::span<const Canvas::Command>;

    /// `toFrame` maps design coordinates to the pixels of `frame`. The caches must outlive the compositor.
    Compositor(const Transform& toFrame, const PixelRect& frame, CoverageCaches& caches)
        : m_painter(toFrame, frame, caches)
    {}

    /// The pixels that the commands may change.
    PixelRect reach(Commands commands) const;
    /// A command at the top of a canvas, or a layer there from its beginning to its end, and the pixels of the frame
    /// that it may change. A stencil at the top may clear anything.
    struct Item {
        Commands commands;
        PixelRect reach;
    };
    std::vector<Item> items(Commands commands, const PixelRect& frame) const;
    /// How many commands, in whole layers, both lists begin with.
    static std::size_t commonStart(Commands a, Commands b);
    /// Where the fill `now` among the commands `after` may paint otherwise than `old` among `before`, within `frame`:
    /// see Painter::change(). Where it lies in a layer whose one other fill is its stencil, as the same layer did
    /// before, that is only where the stencil lets it through.
    std::vector<PixelRect> change(Commands before, const Canvas::Command& old, Commands after,
                                  const Canvas::Command& now, const PixelRect& frame, int rows) const;
    /// The items from the last one that hides all of `clip` under one opaque colour, and whether there is one: what
    /// lies before it need not be drawn there.
    std::pair<std::span<const Item>, bool> unhidden(std::span<const Item> items, const PixelRect& clip) const;
    /// Changes nothing outside `clip`, which must lie within the target.
    void draw(Commands commands, Bitmap& target, const PixelRect& clip, std::size_t depth = 0);
    /// The same for the items of a canvas, passing over those that do not reach `clip`.
    void draw(std::span<const Item> items, Bitmap& target, const PixelRect& clip);

private:
    /// The same as unhidden() for the items, for the commands of a layer.
    Commands unhidden(Commands commands, const PixelRect& clip) const;
    /// Whether the command is a fill that lays one opaque colour over the whole of `clip`.
    bool hides(const Canvas::Command& command, const PixelRect& clip) const;
    /// `commands` run from the one that begins the layer to the one that ends it.
    void drawLayer(Commands commands, Bitmap& target, const PixelRect& clip, std::size_t depth);

    Painter m_painter;
    std::deque<Bitmap> m_layers; ///< One for each depth, kept for their memory.
};

} // namespace engine
