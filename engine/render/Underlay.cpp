#include "engine/render/Underlay.h"

namespace engine {
namespace {

/// The range of tiles of `side` pixels that the pixels from `low` to `high` lie in.
std::pair<int, int> tilesOver(int low, int high, int side)
{
    return {low / side, (high + side - 1) / side};
}

} // namespace

Underlay::Underlay(const PixelRect& frame)
    : m_frame(frame), m_columns(tilesOver(0, frame.width(), TileSide).second),
      m_held(static_cast<std::size_t>(m_columns) * tilesOver(0, frame.height(), TileSide).second)
{}

template <class Visit>
void Underlay::forEachTile(const PixelRect& area, const Visit& visit)
{
    const PixelRect within = area & m_frame;
    const auto [firstRow, endRow] = tilesOver(within.top, within.bottom, TileSide);
    const auto [firstColumn, endColumn] = tilesOver(within.left, within.right, TileSide);
    for (int row = firstRow; row < endRow; ++row) {
        for (int column = firstColumn; column < endColumn; ++column) {
            const PixelRect tile{column * TileSide, row * TileSide, (column + 1) * TileSide, (row + 1) * TileSide};
            visit(tile & m_frame, m_held[static_cast<std::size_t>(row) * m_columns + column]);
        }
    }
}

void Underlay::holdFirst(std::size_t depth, const PixelRect& touched)
{
    if (depth == m_depth)
        return;
    m_depth = depth;
    // Holding nothing, as while one scene fades into the next, it gives back its memory.
    if (depth == 0) {
        m_pixels = {};
        m_held.assign(m_held.size(), false);
        return;
    }
    forEachTile(touched, [](const PixelRect&, std::vector<bool>::reference held) { held = false; });
}

std::vector<PixelRect> Underlay::claim(const std::vector<PixelRect>& areas)
{
    std::vector<PixelRect> missing;
    if (m_depth == 0)
        return missing;
    if (m_pixels.area().isEmpty())
        m_pixels.allocate(m_frame);
    for (const PixelRect& area : areas) {
        forEachTile(area, [&missing](const PixelRect& tile, std::vector<bool>::reference held) {
            if (held)
                return;
            held = true;
            // Neighbours in a row are drawn as one.
            if (!missing.empty() && missing.back().right == tile.left && missing.back().top == tile.top)
                missing.back().right = tile.right;
            else
                missing.push_back(tile);
        });
    }
    return missing;
}

} // namespace engine
