#pragma once

#include "versus/StakeListPopUp.h"

namespace quillo {

/// A plainer stake list, in slate, whose stakes start at 50. The lobby shows BetSelectionPopup in its place.
class BetNewPopUp final : public StakeListPopUp {
public:
    explicit BetNewPopUp(Callback onResult);

private:
    void addBuyButton(Vec2 point, int row, int fee);
    void addWinItemsCount(Vec2 point, int win);
};

} // namespace quillo
