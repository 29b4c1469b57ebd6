#pragma once

#include "core/Prelude.h"
#include "versus/MatchState.h"

namespace engine {
class ProgressTimer;
}

namespace quillo {

/// How a match stands, as the store has it: both players with their time-out crosses, and the tug of war between them.
/// It lays itself out in design coordinates: add it at (0, 0).
class MatchScoreboard final : public Node {
public:
    MatchScoreboard();

    /// Moves the bars to their stored lengths, and floats a "+1" up to the scorer.
    void showPoint(Side scorer);
    /// Stamps the cross of the side's last stored time-out.
    void showTimeOut(Side side);

private:
    void addBars();
    void addPanel(Side side, std::string_view avatar, std::string_view name, int level);
    Sprite* addCross(Side side, int index);
    static void scalePlayerAndopponent(float target, ProgressTimer& bar);

    ProgressTimer* m_pPlayerBar = nullptr;
    ProgressTimer* m_pOpponentBar = nullptr;
    Label* m_pPlayerName = nullptr;
    Label* m_pOpponentName = nullptr;
};

} // namespace quillo
