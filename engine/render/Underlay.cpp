/*
 * Keeps a picture in tiles, each with a count of how many of the first commands it holds, which
 * never exceeds m_depth. holdFirst() sets the depth, and claim() returns the tiles that lag behind
 * it and counts them as complete at once. The caller must therefore draw the rest into pixels()
 * before it uses them.
 */
#include "engine/render/Underlay.h"

#include <algorithm>

namespace engine {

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
    const bool fewer = depth < m_depth;
    m_depth = depth;
    // Holding nothing, as while one scene fades into the next, it gives back its memory.
    if (depth == 0) {
        m_pixels = {};
        m_held.assign(m_held.size(), 0);
        return;
    }
    // What a tile holds of the first commands stays true while they do not change; more are drawn when it is claimed.
    if (!fewer)
        return;
    // This must run before the counts are capped below, which would hide which tiles held too
    // much. Going from depth 5 to 3, a touched tile that holds 5 drops to 0, as the left-out
    // commands may have painted there. An untouched one is capped to 3, and a touched one that
    // holds 2 keeps it.
    forEachTile(touched, [depth](const PixelRect&, std::size_t& held) {
        if (held > depth)
            held = 0;
    });
    for (std::size_t& held : m_held)
        held = std::min(held, depth);
}

std::vector<Underlay::Claim> Underlay::claim(const std::vector<PixelRect>& areas)
{
    std::vector<Claim> claims;
    if (m_depth == 0)
        return claims;
    if (m_pixels.area().isEmpty())
        m_pixels.allocate(m_frame);
    for (const PixelRect& area : areas) {
        forEachTile(area, [&](const PixelRect& tile, std::size_t& held) {
            if (held == m_depth)
                return;
            // Tiles that hold different counts need different commands drawn, so each count gets a
            // claim of its own.
            auto found = std::ranges::find(claims, held, &Claim::held);
            if (found == claims.end())
                found = claims.insert(claims.end(), {held, {}});
            // Raised only after the search, which needs the old count. An area that overlaps this
            // one then passes the tile by.
            held = m_depth;
            // Neighbours in a row are drawn as one.
            std::vector<PixelRect>& missing = found->areas;
            if (!missing.empty() && missing.back().right == tile.left && missing.back().top == tile.top)
                missing.back().right = tile.right;
            else
                missing.push_back(tile);
        });
    }
    return claims;
}

} // namespace engine
