#pragma once

#include "core/Prelude.h"

namespace quillo {

/// A red badge that counts what is waiting behind a button. It hides at zero.
class TicketBadge final : public Node {
public:
    TicketBadge(float circleScale, int count);

    /// Ten and more read "9+".
    void UpdateTicketCount(int count);

private:
    Label* m_label = nullptr;
};

/// What the free-coins hub has waiting: the prize-roll spins, and the daily bonus if it is due.
int freeCoinTickets();

} // namespace quillo
