/*
 * Keeps a separately drawn picture in square tiles and lays it over a target, one row of pixels at
 * a time. The calls build on each other: holdLast() sets the count and forgets the tiles, claim()
 * marks tiles and returns what the caller must draw into pixels(), noteInk() then records where
 * that drawing is not clear, and layOver() blends just those stretches. Tile states and ink ranges
 * share one numbering, row by row with m_columns tiles to a row.
 */
#include "engine/render/TopLayer.h"

#include "engine/render/Spans.h"

#include <algorithm>

namespace engine {

// The end of a range that starts at tile 0 is also the number of tiles. The ink has TileSide
// entries for each tile, one for each row of pixels in it.
TopLayer::TopLayer(const PixelRect& frame)
    : m_frame(frame), m_columns(tilesOver(0, frame.width(), TileSide).second),
      m_tiles(static_cast<std::size_t>(m_columns) * tilesOver(0, frame.height(), TileSide).second),
      m_ink(m_tiles.size() * TileSide)
{}

void TopLayer::holdLast(std::size_t count)
{
    // An unchanged count keeps the tiles, so the call can be repeated without anything being drawn
    // anew.
    if (count == m_count)
        return;
    m_count = count;
    // With another count the picture starts at another command, so no tile can be reused, whether
    // the count grew or shrank.
    m_tiles.assign(m_tiles.size(), Tile::Unknown);
    // Unused, it gives back its memory.
    if (count == 0)
        m_pixels = {};
}

std::vector<PixelRect> TopLayer::claim(const std::vector<PixelRect>& areas, const std::vector<PixelRect>& reaches)
{
    std::vector<PixelRect> missing;
    if (m_count == 0)
        return missing;
    for (const PixelRect& area : areas) {
        const PixelRect within = area & m_frame;
        const auto [firstRow, endRow] = tilesOver(within.top, within.bottom, TileSide);
        const auto [firstColumn, endColumn] = tilesOver(within.left, within.right, TileSide);
        for (int row = firstRow; row < endRow; ++row) {
            for (int column = firstColumn; column < endColumn; ++column) {
                Tile& state = m_tiles[static_cast<std::size_t>(row) * m_columns + column];
                // A tile is settled once, so areas that overlap do not return it twice.
                if (state != Tile::Unknown)
                    continue;
                const PixelRect tile =
                    PixelRect{column * TileSide, row * TileSide, (column + 1) * TileSide, (row + 1) * TileSide} &
                    m_frame;
                const bool reached =
                    std::ranges::any_of(reaches, [&](const PixelRect& reach) { return !(reach & tile).isEmpty(); });
                // A tile that nothing reaches becomes Clear: it is not looked at again until
                // holdLast() resets it, and layOver() skips it.
                state = reached ? Tile::Held : Tile::Clear;
                if (!reached)
                    continue;
                // Allocated only at the first tile that is reached, so no memory is taken while
                // the commands lie elsewhere.
                if (m_pixels.area().isEmpty())
                    m_pixels.allocate(m_frame);
                // Neighbours in a row are drawn as one.
                if (!missing.empty() && missing.back().right == tile.left && missing.back().top == tile.top)
                    missing.back().right = tile.right;
                else
                    missing.push_back(tile);
            }
        }
    }
    return missing;
}

// The areas must start at a tile's left edge, as those from claim() do. Only then does each step
// stay within one tile and do `first` and `end` count from its edge.
void TopLayer::noteInk(const std::vector<PixelRect>& drawn)
{
    for (const PixelRect& area : drawn) {
        for (int y = area.top; y < area.bottom; ++y) {
            for (int left = area.left; left < area.right; left += TileSide) {
                const Pixel* pixels = m_pixels.at(left, y);
                const int width = std::min(TileSide, area.right - left);
                int first = 0;
                while (first < width && pixels[first] == 0)
                    ++first;
                // Ink in columns 10 to 19 gives {10, 20}. A clear row leaves both at `width`,
                // which is an empty range.
                int end = width;
                while (end > first && pixels[end - 1] == 0)
                    --end;
                const std::size_t tile = static_cast<std::size_t>(y / TileSide) * m_columns + left / TileSide;
                m_ink[tile * TileSide + y % TileSide] = {static_cast<std::uint8_t>(first),
                                                         static_cast<std::uint8_t>(end)};
            }
        }
    }
}

void TopLayer::layOver(Bitmap& target, int left, int right, int y) const
{
    const std::size_t row = static_cast<std::size_t>(y / TileSide) * m_columns;
    while (left < right) {
        const int column = left / TileSide;
        const int end = std::min(right, (column + 1) * TileSide);
        if (m_tiles[row + column] == Tile::Held) {
            // Clear pixels change nothing.
            const auto [first, last] = m_ink[(row + column) * TileSide + y % TileSide];
            // In column 1 with ink {10, 20}, a request for 70 to 128 is cut to 74 to 84.
            const int from = std::max(left, column * TileSide + first);
            const int to = std::min(end, column * TileSide + last);
            if (from < to)
                spans::blend(target.at(from, y), to - from, m_pixels.at(from, y), spans::White);
        }
        left = end;
    }
}

} // namespace engine
