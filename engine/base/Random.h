#pragma once

#include <cstdint>

/// The one source of chance. Unless seeded, it starts differently on every run.
namespace engine::chance {

/// The same seed gives the same draws on every machine.
void seed(std::uint64_t value);

/// 32 uniform bits.
std::uint32_t next();
/// 0 to count - 1; 0 when count is not positive.
int below(int count);
/// `low` to `high`, both included.
int between(int low, int high);
/// From 0 up to, but not including, 1.
float unit();

} // namespace engine::chance
