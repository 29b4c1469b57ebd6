#pragma once

#include "core/Prelude.h"

namespace quillo {

/// The balance at the top right of a screen. It lays itself out in design coordinates: add it at (0, 0).
class CoinCounter final : public Node {
public:
    /// `y` is the design height of its middle. Without a plate of the screen's own it has the usual one.
    explicit CoinCounter(float y, Ref<Sprite> plate = nullptr);

    /// Reads the stored balance into me_iCoinCount and shows it.
    void refresh();
    /// Flies the amount up from under the counter, as a child of the counter's parent.
    void flyUp(int amount, Callback done = {});

    /// The middle of the plate.
    Vec2 getPlatePosition() const;

private:
    Sprite* m_pPlate = nullptr;
    Label* m_pCoinLabel = nullptr;
};

} // namespace quillo
