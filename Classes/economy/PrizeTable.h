#pragma once

#include "core/Prelude.h"
#include "economy/MiniRollPrizeBand.h"

namespace quillo {

/// The prize roll's board of bands and their prizes. It is laid out in design coordinates: add it at (0, 0).
class PrizeTable final : public Node {
public:
    PrizeTable();

    /// Flies the prize up from its row, which blinks gold; with no band, every row blinks red. Calls back after the
    /// blink.
    void showResult(const MiniRollPrizeBand* band, Callback onShown);

private:
    void addRow(std::size_t row, Ref<Label> range);
    void addPrizeItems(float y, int coins);
    void doPrizeAddUpAnimation(const MiniRollPrizeBand& band, Vec2 from);
    static void doBlinkAnimation(Node& bar, Color color);

    std::array<Node*, PrizeBands.size()> m_pPrizeBars{};
};

} // namespace quillo
