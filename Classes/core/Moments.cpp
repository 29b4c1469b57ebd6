#include "core/Moments.h"

#include "engine/base/Clock.h"
#include "engine/storage/Store.h"

#include <iomanip>
#include <sstream>
#include <tuple>

namespace quillo {

namespace {

constexpr const char* MomentFormat = "%a %b %e %H:%M:%S %Y";
constexpr std::time_t LongAgo = 0;

std::tm localTime(std::time_t moment)
{
    std::tm fields{};
    localtime_r(&moment, &fields);
    return fields;
}

std::time_t fromLocalTime(std::tm fields)
{
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

auto calendarDate(std::time_t moment)
{
    const std::tm fields = localTime(moment);
    return std::tuple(fields.tm_year, fields.tm_yday);
}

/// A moment still to come was left by a clock that ran ahead and was put right. Taken as it stands, it would make every
/// wait from it longer than its own length, so it is now, and is stored as now: the wait starts again from here.
std::time_t storedMoment(std::string_view key)
{
    const std::time_t now = engine::wallclock::now();
    const std::time_t moment = parseMoment(engine::store().getString(key)).value_or(LongAgo);
    if (moment <= now)
        return moment;
    engine::store().setString(key, formatMoment(now));
    return now;
}

} // namespace

std::string formatMoment(std::time_t moment)
{
    const std::tm fields = localTime(moment);
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(&fields, MomentFormat) << '\n';
    return text.str();
}

std::optional<std::time_t> parseMoment(const std::string& text)
{
    static const locale_t classic = newlocale(LC_TIME_MASK, "C", nullptr);
    std::tm fields{};
    if (!strptime_l(text.c_str(), MomentFormat, &fields, classic))
        return std::nullopt;
    return fromLocalTime(fields);
}

void storeNow(std::string_view key)
{
    engine::store().setString(key, formatMoment(engine::wallclock::now()));
}

void storeYesterday(std::string_view key)
{
    std::tm fields = localTime(engine::wallclock::now());
    --fields.tm_mday;
    engine::store().setString(key, formatMoment(fromLocalTime(fields)));
}

std::int64_t secondsSince(std::string_view key)
{
    return engine::wallclock::now() - storedMoment(key);
}

bool isBeforeToday(std::string_view key)
{
    return calendarDate(storedMoment(key)) < calendarDate(engine::wallclock::now());
}

int secondsOfDay()
{
    const std::tm now = localTime(engine::wallclock::now());
    return now.tm_hour * SecondsPerHour + now.tm_min * 60 + now.tm_sec;
}

} // namespace quillo
