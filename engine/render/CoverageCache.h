#pragma once

#include "engine/render/Coverage.h"

#include <array>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>

namespace engine {

/// Keeps the pixels of the most recently drawn shapes, each at the exact size and place that it had on screen. The
/// threads that draw bands of one frame share it.
class CoverageCache {
public:
    /// Holding the outline keeps another from taking its address. A rectangle has none, and is told by its corners.
    using Key = std::pair<std::shared_ptr<const Outline>, std::array<float, 10>>;

    /// In bytes, and the largest area kept in pixels.
    CoverageCache(std::size_t capacity, std::size_t largest) : m_capacity(capacity), m_largest(largest) {}

    bool accepts(const PixelRect& area) const
    {
        return !area.isEmpty() && static_cast<std::size_t>(area.width()) * area.height() <= m_largest;
    }

    /// Rasterises `area` on a miss. What is returned outlives its place in the cache. Null when there is no room, or
    /// when patient for a shape that was not asked for in an earlier frame too: that may move on.
    std::shared_ptr<const Coverage> get(const Key& key, const PixelRect& area,
                                        const std::function<Coverage()>& rasterise, bool patient);
    /// Begins the next frame.
    void nextFrame();

private:
    struct Entry {
        Key key;
        std::shared_ptr<const Coverage> coverage;
        int frame = 0; ///< Last drawn in.

        std::size_t bytes() const;
    };

    std::size_t m_capacity;
    std::size_t m_largest;
    std::mutex m_mutex;
    std::list<Entry> m_entries; ///< The most recently used first.
    std::map<Key, std::list<Entry>::iterator> m_index;
    std::size_t m_bytes = 0;
    int m_frame = 0;
    std::map<Key, int> m_missed; ///< In the last two frames, by the frame.
};

} // namespace engine
