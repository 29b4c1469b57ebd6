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
    const PixelRect area = touched & m_frame;
    if (area.isEmpty())
        return;
    const auto [firstRow, endRow] = tilesOver(area.top, area.bottom, TileSide);
    const auto [firstColumn, endColumn] = tilesOver(area.left, area.right, TileSide);
    for (int row = firstRow; row < endRow; ++row) {
        for (int column = firstColumn; column < endColumn; ++column)
            m_held[static_cast<std::size_t>(row) * m_columns + column] = false;
    }
}

std::vector<PixelRect> Underlay::claim(const std::vector<PixelRect>& areas)
{
    std::vector<PixelRect> missing;
    if (m_depth == 0)
        return missing;
    if (m_pixels.area().isEmpty())
        m_pixels.allocate(m_frame);
    for (const PixelRect& area : areas) {
        const auto [firstRow, endRow] = tilesOver(area.top, area.bottom, TileSide);
        const auto [firstColumn, endColumn] = tilesOver(area.left, area.right, TileSide);
        for (int row = firstRow; row < endRow; ++row) {
            // Neighbours in a row are drawn as one.
            for (int column = firstColumn; column < endColumn; ++column) {
                const auto held = m_held.begin() + static_cast<std::ptrdiff_t>(row) * m_columns + column;
                if (*held)
                    continue;
                *held = true;
                const PixelRect tile =
                    PixelRect{column * TileSide, row * TileSide, (column + 1) * TileSide, (row + 1) * TileSide} &
                    m_frame;
                if (!missing.empty() && missing.back().right == tile.left && missing.back().top == tile.top)
                    missing.back().right = tile.right;
                else
                    missing.push_back(tile);
            }
        }
    }
    return missing;
}

} // namespace engine
