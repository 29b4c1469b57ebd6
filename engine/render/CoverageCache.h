#pragma once

#include "engine/render/Coverage.h"

#include <array>
#include <list>
#include <map>
#include <memory>

namespace engine {

/// Keeps the pixels of the most recently drawn lines of text, each at the exact size that it had on screen.
class CoverageCache {
public:
    /// Larger areas are not worth keeping, nor rasterising beyond the frame's edges.
    static bool accepts(const PixelRect& area);

    /// `toFrame` must leave the origin where it is, and `area` hold all of the outline. Valid until the next call.
    const Coverage& get(const std::shared_ptr<const Outline>& outline, const Transform& toFrame, const PixelRect& area);

private:
    /// Holding the outline keeps another from taking its address.
    using Key = std::pair<std::shared_ptr<const Outline>, std::array<float, 4>>;

    struct Entry {
        Key key;
        Coverage coverage;

        std::size_t bytes() const;
    };

    std::list<Entry> m_entries; ///< The most recently used first.
    std::map<Key, std::list<Entry>::iterator> m_index;
    std::size_t m_bytes = 0;
};

} // namespace engine
