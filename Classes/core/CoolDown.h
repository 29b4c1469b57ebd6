#pragma once

#include "core/Moments.h"
#include "core/StoreKeys.h"

namespace quillo {

/// The wait before a used offer comes back, counted from a stored moment.
struct CoolDown {
    const char* startKey = "";
    int hours = 0;

    /// Starts the wait now, without a flush.
    void begin() const;
    /// Marks the offer as used with no wait begun yet, without a flush. isOver() then holds until begin().
    void clear() const;
    bool hasBegun() const;
    bool isOver() const;
    /// " 01:59:58", to follow a caption. It stops at zero.
    std::string timeLeft() const;
};

inline constexpr CoolDown BonusCoolDown{key::BonusStartTime, 24};
inline constexpr CoolDown MiniRollCoolDown{key::MiniRollStartTime, 2};
inline constexpr CoolDown TwitterCoolDown{key::TwitterShareTime, 24};

} // namespace quillo
