#pragma once

#include <array>

namespace quillo {

/// The value at which the prize roll's counter is to be stopped.
inline constexpr int RollTarget = 1000;

/// What a stop within `reach` of the target pays.
struct MiniRollPrizeBand {
    const char* name = ""; ///< For analytics.
    int reach = 0;
    int coins = 0;
    int hints = 0;

    bool isJackpot() const { return reach == 0; }
    /// Credits and stores the prize in one flush, and tells the screen and the achievements.
    void pay() const;
};

/// Best first.
inline constexpr std::array<MiniRollPrizeBand, 3> PrizeBands{{
    {.name = "Prize1", .reach = 0, .coins = 250},
    {.name = "Prize2", .reach = 4, .coins = 100},
    {.name = "Prize3", .reach = 10, .hints = 2},
}};

/// The best band that the value lies in, or null.
const MiniRollPrizeBand* findPrizeBand(int value);

} // namespace quillo
