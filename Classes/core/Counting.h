#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quillo {

/// Adds to a count that came from a file, where it may be anything: it stops at the limits in place of overflowing.
inline void addTo(int& count, int amount)
{
    using Limits = std::numeric_limits<int>;
    count = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + amount, Limits::min(), Limits::max()));
}

} // namespace quillo
