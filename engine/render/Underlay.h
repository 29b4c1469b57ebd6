#pragma once

#include "engine/render/Bitmap.h"

#include <vector>

namespace engine {

/// The picture that the first commands of a canvas draw, kept from frame to frame where it was needed, so that a
/// change further up the list is drawn over a copy of it rather than from the bottom. It is kept in tiles, each of
/// which may hold fewer of the commands until it is needed.
class Underlay {
public:
    explicit Underlay(const PixelRect& frame);

    /// How many of the canvas's first commands it holds.
    std::size_t depth() const { return m_depth; }
    /// It holds that many commands from now on. When they are fewer, `touched` is where those that it leaves out may
    /// have painted: a tile there holds nothing, and every other tile no more than the new depth.
    void holdFirst(std::size_t depth, const PixelRect& touched);
    /// Tiles that hold fewer commands than they should, and how many they hold.
    struct Claim {
        std::size_t held = 0;
        std::vector<PixelRect> areas;
    };
    /// The tiles under `areas` that do not hold all the commands yet, by how many they hold. They count as holding all
    /// from now on, so the rest must be drawn over them.
    std::vector<Claim> claim(const std::vector<PixelRect>& areas);

    Bitmap& pixels() { return m_pixels; }
    const Bitmap& pixels() const { return m_pixels; }

private:
    static constexpr int TileSide = 64;

    /// Goes through the tiles that `area` meets, with how many commands each holds.
    template <class Visit>
    void forEachTile(const PixelRect& area, const Visit& visit);

    PixelRect m_frame;
    int m_columns = 0;
    std::size_t m_depth = 0;
    std::vector<std::size_t> m_held; ///< Row by row, for each tile.
    Bitmap m_pixels;
};

} // namespace engine
