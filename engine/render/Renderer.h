#pragma once

#include "engine/render/Compositor.h"
#include "engine/render/Crew.h"
#include "engine/render/Replay.h"
#include "engine/render/TopLayer.h"
#include "engine/render/Underlay.h"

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
    /// The same for a frame that is a view of pixels of someone else's, such as a window's, which must be left as they
    /// were drawn from one frame to the next.
    Renderer(Size designSize, Bitmap frame);

    /// Returns the smallest rectangle around the parts of the frame that were drawn anew.
    PixelRect render(const Canvas& canvas);
    /// Those parts themselves, which do not overlap.
    const std::vector<PixelRect>& changedAreas() const { return m_changed; }
    /// Lets go of what it kept of changes that came over and over: the picture stands still.
    void standsStill() { m_replay.dropAll(); }
    /// How many frames were laid from what an earlier pair of the same canvases changed.
    std::size_t replayed() const { return m_replay.laid(); }
    const Bitmap& frame() const { return m_frame; }

private:
    using Commands = Compositor::Commands;

    /// Draws the areas, over the underlay that holds the first `depth` commands and under the top layer that holds the
    /// last `top`.
    void draw(Commands commands, std::size_t depth, std::size_t top, const std::vector<PixelRect>& areas);
    /// Draws what changed, and keeps the pixels that it changed for when the same change comes again.
    void drawKeepingChanges(Commands commands, std::size_t depth, std::size_t top);
    std::vector<PixelRect> difference(Commands shown, Commands next) const;
    /// Keeps the underlay holding as many first commands as the canvas shares with the one shown.
    void holdUnderlay(Commands commands);
    /// Keeps the top layer holding the last commands that the canvas shares with the one shown, once two frames in a
    /// row have shared as many; returns how many it holds.
    std::size_t holdTopLayer(Commands commands, std::size_t depth);
    /// What the areas are drawn over.
    enum class Ground { Black, Clear, Underlay, Kept };
    /// Draws the areas of the target over black, over nothing, over what the underlay holds of them, or over what they
    /// hold; then lays what the top layer holds of them over them, if it is given.
    void drawInBands(Commands commands, const std::vector<PixelRect>& areas, Bitmap& target, Ground ground,
                     const TopLayer* top = nullptr);

    std::unique_ptr<Crew> m_crew; ///< Draws the bands of a large area side by side.
    Bitmap m_frame;
    Underlay m_underlay;
    TopLayer m_top;
    std::size_t m_topShared = 0; ///< How many last commands the canvas before shared with the one before it.
    std::unique_ptr<CoverageCaches> m_caches;
    Replay m_replay;
    std::optional<Canvas> m_shown;
    std::vector<PixelRect> m_changed;
    std::deque<Compositor> m_compositors; ///< One for each thread of the crew.
};

} // namespace engine
