#include "core/CoolDown.h"

#include "engine/base/Format.h"

#include <algorithm>

namespace quillo {

void CoolDown::begin() const
{
    storeNow(startKey);
}

bool CoolDown::isOver() const
{
    return secondsSince(startKey) > hours * SecondsPerHour;
}

std::string CoolDown::timeLeft() const
{
    const std::int64_t left = std::max<std::int64_t>(hours * SecondsPerHour - secondsSince(startKey), 0);
    const auto part = [left](int unit) { return static_cast<int>(left / unit % 60); };
    return engine::formatText(" %02d:%02d:%02d", part(SecondsPerHour), part(60), part(1));
}

} // namespace quillo
