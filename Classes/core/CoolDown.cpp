#include "core/CoolDown.h"

#include "engine/base/Format.h"
#include "engine/storage/Store.h"

#include <algorithm>

namespace quillo {

void CoolDown::begin() const
{
    storeNow(startKey);
}

void CoolDown::clear() const
{
    engine::store().setString(startKey, "");
}

bool CoolDown::hasBegun() const
{
    return !engine::store().getString(startKey).empty();
}

bool CoolDown::isOver() const
{
    return secondsSince(startKey) > hours * SecondsPerHour;
}

std::string CoolDown::timeLeft() const
{
    const std::int64_t left = std::max<std::int64_t>(hours * SecondsPerHour - secondsSince(startKey), 0);
    // Hours do not wrap: a wait of more than 60 of them would read as less.
    const auto wholeHours = static_cast<int>(left / SecondsPerHour);
    return engine::formatText(" %02d:%02d:%02d", wholeHours, static_cast<int>(left / 60 % 60),
                              static_cast<int>(left % 60));
}

} // namespace quillo
