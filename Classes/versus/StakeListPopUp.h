#pragma once

#include "core/popup/PopUp.h"

namespace quillo {

/// What the stake lists have in common: five rows, each with a pile of coins and a button that buys in.
class StakeListPopUp : public PopUp {
protected:
    static constexpr int RowCount = 5;
    static constexpr float RowPitch = 136;
    static constexpr int FirstRowTag = 2;

    explicit StakeListPopUp(Callback onResult);

    /// The winner takes both fees.
    static constexpr int potFor(int fee) { return 2 * fee; }

    /// The band of row 0 to 4, with its pile of coins.
    void addBetItemBg(float y, int row);
    /// Stores the stake and reports "Bet1" to "Bet5". The balance is the lobby's to check.
    void OnBuyButtonPressed(int row, int fee);

private:
    void addCoinsSpriteCollection(Vec2 centre, int row);
};

} // namespace quillo
