#pragma once

#include <ctime>
#include <optional>

/// The calendar clock. Play time is never taken from it: that is counted in steps.
namespace engine::wallclock {

std::time_t now();

/// Holds the clock at `moment` until the next call; std::nullopt returns to the system's clock.
void set(std::optional<std::time_t> moment);

} // namespace engine::wallclock
