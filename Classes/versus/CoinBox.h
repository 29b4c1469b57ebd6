#pragma once

#include "core/Prelude.h"

namespace quillo {

/// A rounded plate with an amount and a coin, as the coin counter's: a stake, or the pot. It stands on its middle and
/// fades as one.
class CoinBox final : public Node {
public:
    static constexpr int CoinsPerStream = 20;
    static constexpr const char* LandingSound = "Sound/starcollect.mp3";

    /// A caption goes above the amount.
    CoinBox(Size size, std::string_view amount, std::string_view caption = {});

    void setAmount(int amount);
    /// Shows only the coin, in the middle, until makeRoomForAmount() and fadeInAmount().
    void hideAmount();
    void makeRoomForAmount();
    void fadeInAmount(float seconds);

    /// Flies a stream of coins to a box of the same parent, bowed to the side by `bend`. `onLanding` is called as each
    /// arrives, the last 1.26 s from now.
    void pourInto(CoinBox& target, Vec2 bend, const Callback& onLanding);

private:
    void catchCoin();

    Vec2 m_coinPlace;
    Sprite* m_pCoin = nullptr;
    Label* m_pAmountLabel = nullptr;
};

} // namespace quillo
