#pragma once

namespace engine {

/// Whether `time` has come to `moment`. Steps and durations are rounded to floats, so 30 steps of 1/60 s may fall a
/// hair short of 0.5 s; that must not cost a frame.
constexpr bool hasReached(double time, double moment)
{
    constexpr double Rounding = 1e-4;
    return time >= moment - Rounding;
}

} // namespace engine
