#pragma once

// Stored moments: local times in the form "Sun Jun 15 12:00:00 2025\n", the same under every locale.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace quillo {

inline constexpr int SecondsPerHour = 3600;
inline constexpr int SecondsPerDay = 24 * SecondsPerHour;

std::string formatMoment(std::time_t moment);
std::optional<std::time_t> parseMoment(const std::string& text);

/// Sets the key to the present moment, without a flush.
void storeNow(std::string_view key);
/// Sets the key to this time of day yesterday, without a flush.
void storeYesterday(std::string_view key);

/// Never negative. An empty or unreadable moment counts as long ago, here and below, and one still to come as now: that
/// one is stored again as now, without a flush.
std::int64_t secondsSince(std::string_view key);
/// Whether the stored moment's calendar date lies before today's.
bool isBeforeToday(std::string_view key);

/// The local time of day, in seconds from midnight.
int secondsOfDay();

} // namespace quillo
