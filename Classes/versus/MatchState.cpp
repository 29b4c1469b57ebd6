#include "versus/MatchState.h"

#include "core/Prelude.h"

namespace quillo {

void levelMatch()
{
    store().setInt(key::PlayerTimeOuts, 0);
    store().setInt(key::OpponentTimeOuts, 0);
    store().setFloat(key::PlayerBar, 50);
    store().setFloat(key::OpponentBar, 50);
}

int countUp(std::string_view key)
{
    const int count = store().getInt(key) + 1;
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

} // namespace quillo
