/*
 * Finds a shape's coverage by its key and rasterises it on a miss, within a budget of bytes. The
 * list orders the entries by last use and the map points into it, so both must change together
 * under the mutex. Rasterising runs between two locked stretches, so that other threads can go on
 * meanwhile.
 */
#include "engine/render/CoverageCache.h"

#include "engine/render/Outline.h"

namespace engine {

// Added to m_bytes on insertion and taken off on eviction, so it must give the same sum both
// times.
std::size_t CoverageCache::Entry::bytes() const
{
    const std::size_t edges = key.first ? key.first->edges().capacity() * sizeof(Outline::Edge) : 0;
    return sizeof(Entry) + coverage->bytes() + edges;
}

void CoverageCache::nextFrame()
{
    const std::scoped_lock lock(m_mutex);
    ++m_frame;
    // A miss noted in frame 5 lets the shape through in frame 6; entering frame 7 forgets it.
    std::erase_if(m_missed, [this](const auto& missed) { return missed.second < m_frame - 1; });
}

std::shared_ptr<const Coverage> CoverageCache::get(const Key& key, const PixelRect& area,
                                                   const std::function<Coverage()>& rasterise, bool patient)
{
    {
        const std::scoped_lock lock(m_mutex);
        if (const auto found = m_index.find(key); found != m_index.end()) {
            found->second->frame = m_frame;
            // Splicing leaves the iterator held in the index valid.
            m_entries.splice(m_entries.begin(), m_entries, found->second);
            return m_entries.front().coverage;
        }
        if (patient) {
            const auto [missed, isNew] = m_missed.try_emplace(key, m_frame);
            if (isNew || missed->second == m_frame)
                return nullptr;
        }
        // What this frame draws stays, so that shapes that do not fit together are not rasterised again and again.
        const std::size_t needed = static_cast<std::size_t>(area.width()) * area.height();
        // Frames never increase towards the back, so once the last entry is of this frame, all
        // are.
        while (m_bytes + needed > m_capacity && !m_entries.empty() && m_entries.back().frame < m_frame) {
            m_bytes -= m_entries.back().bytes();
            m_index.erase(m_entries.back().key);
            m_entries.pop_back();
        }
        if (m_bytes + needed > m_capacity)
            return nullptr;
    }

    // Two threads may rasterise the same shape at once; the second keeps the first's.
    auto coverage = std::make_shared<const Coverage>(rasterise());
    const std::scoped_lock lock(m_mutex);
    if (const auto found = m_index.find(key); found != m_index.end())
        return found->second->coverage;
    m_entries.push_front({key, std::move(coverage), m_frame});
    m_index.emplace(key, m_entries.begin());
    m_bytes += m_entries.front().bytes();
    return m_entries.front().coverage;
}

} // namespace engine
