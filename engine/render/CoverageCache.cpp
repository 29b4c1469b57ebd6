#include "engine/render/CoverageCache.h"

#include "engine/render/Outline.h"

namespace engine {
namespace {

constexpr std::size_t Capacity = 3 << 20;

} // namespace

std::size_t CoverageCache::Entry::bytes() const
{
    return sizeof(Entry) + coverage.bytes() + key.first->edges().capacity() * sizeof(Outline::Edge);
}

bool CoverageCache::accepts(const PixelRect& area)
{
    return static_cast<std::size_t>(area.width()) * area.height() <= Capacity / 8;
}

const Coverage& CoverageCache::get(const std::shared_ptr<const Outline>& outline, const Transform& toFrame,
                                   const PixelRect& area)
{
    const Key key{outline, {toFrame.a, toFrame.b, toFrame.c, toFrame.d}};
    if (const auto found = m_index.find(key); found != m_index.end()) {
        m_entries.splice(m_entries.begin(), m_entries, found->second);
        return m_entries.front().coverage;
    }

    while (m_bytes > Capacity) {
        m_bytes -= m_entries.back().bytes();
        m_index.erase(m_entries.back().key);
        m_entries.pop_back();
    }
    m_entries.push_front({key, Coverage(*outline, toFrame, area)});
    m_index.emplace(key, m_entries.begin());
    m_bytes += m_entries.front().bytes();
    return m_entries.front().coverage;
}

} // namespace engine
