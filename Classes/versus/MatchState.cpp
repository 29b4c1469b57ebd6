/*
 * Keeps the standing of a match in the store and derives the opponent's picture and level from it;
 * none of the writes here flushes the store.
 */
#include "versus/MatchState.h"

#include "core/Counting.h"
#include "core/Globals.h"
#include "core/Prelude.h"

namespace quillo {

void levelMatch()
{
    store().setInt(key::PlayerTimeOuts, 0);
    store().setInt(key::OpponentTimeOuts, 0);
    store().setFloat(key::PlayerBar, FullBar / 2);
    store().setFloat(key::OpponentBar, FullBar / 2);
}

// Separate from levelMatch(), which leaves the points as they are.
void clearMatchPoints()
{
    store().setInt(key::PlayerWins, 0);
    store().setInt(key::OpponentWins, 0);
}

int countUp(std::string_view key)
{
    int count = store().getInt(key);
    addTo(count, 1);
    store().setInt(key, count);
    return count;
}

std::string avatarImage(int number)
{
    return formatText("Avatar%d.png", number);
}

std::string opponentAvatarImage()
{
    return avatarImage(store().getInt(key::OpponentAvatarNumber));
}

int opponentLevel()
{
    // Only an opponent found before the level was kept has none.
    const int level = store().getInt(key::OpponentLevel);
    // With no stored level, a player at level 12 meets an opponent at 13.
    return level > 0 ? level : me_iLevelNumber + 1;
}

} // namespace quillo
