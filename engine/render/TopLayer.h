#pragma once

#include "engine/render/Bitmap.h"

#include <vector>

namespace engine {

/// The picture that the last commands of a canvas draw by themselves, over nothing, kept from frame to frame where it
/// was needed. A change under them, as of turning rays under a medal, is then drawn with a copy of it laid over rather
/// than with all of them again. It is kept in tiles, as the underlay is, and only where those commands reach.
class TopLayer {
public:
    explicit TopLayer(const PixelRect& frame);

    /// How many of the canvas's last commands it holds; none while it is not used.
    std::size_t count() const { return m_count; }
    /// It holds that many from now on, and draws its tiles anew as they are claimed.
    void holdLast(std::size_t count);
    /// The tiles under `areas` that those commands reach, by `reaches`, and that do not hold them yet. They count as
    /// holding them from now on, so they must be drawn, over clear pixels.
    std::vector<PixelRect> claim(const std::vector<PixelRect>& areas, const std::vector<PixelRect>& reaches);
    /// Notes where the tiles of `drawn`, once they are drawn, hold anything that is not clear.
    void noteInk(const std::vector<PixelRect>& drawn);
    /// Lays what it holds of the columns from `left` to `right` of row `y` over the target's.
    void layOver(Bitmap& target, int left, int right, int y) const;

    Bitmap& pixels() { return m_pixels; }

private:
    static constexpr int TileSide = 64;
    enum class Tile : std::uint8_t { Unknown, Clear, Held };

    PixelRect m_frame;
    int m_columns = 0;
    std::size_t m_count = 0;
    std::vector<Tile> m_tiles; ///< Row by row.
    /// For each row of each tile, the columns within it from its first pixel that is not clear to past its last.
    std::vector<std::pair<std::uint8_t, std::uint8_t>> m_ink;
    Bitmap m_pixels;
};

} // namespace engine
