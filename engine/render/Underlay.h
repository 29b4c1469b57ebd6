#pragma once

#include "engine/render/Bitmap.h"

#include <vector>

namespace engine {

/// The picture that the first commands of a canvas draw, kept from frame to frame where it was needed, so that a
/// change further up the list is drawn over a copy of it rather than from the bottom. It is kept in tiles.
class Underlay {
public:
    explicit Underlay(const PixelRect& frame);

    /// How many of the canvas's first commands it holds.
    std::size_t depth() const { return m_depth; }
    /// It holds that many commands from now on, and no longer holds any tile that `touched` meets: where the commands
    /// that it takes in or leaves out may paint.
    void holdFirst(std::size_t depth, const PixelRect& touched);
    /// The tiles under `areas` that do not hold the commands yet, as rectangles. They count as holding them from now
    /// on, so they must be drawn.
    std::vector<PixelRect> claim(const std::vector<PixelRect>& areas);

    Bitmap& pixels() { return m_pixels; }
    const Bitmap& pixels() const { return m_pixels; }

private:
    static constexpr int TileSide = 64;

    /// Goes through the tiles that `area` meets, with whether each holds the commands.
    template <class Visit>
    void forEachTile(const PixelRect& area, const Visit& visit);

    PixelRect m_frame;
    int m_columns = 0;
    std::size_t m_depth = 0;
    std::vector<bool> m_held; ///< Row by row, for each tile.
    Bitmap m_pixels;
};

} // namespace engine
