/*
 * A count badge that caps its text and hides at zero, and the sum that the free-coins hub shows on
 * such a badge.
 */
#include "core/ui/TicketBadge.h"

#include "core/Counting.h"
#include "core/Globals.h"
#include "core/ui/Images.h"
#include "core/ui/Labels.h"

namespace quillo {

TicketBadge::TicketBadge(float circleScale, int count)
{
    addChild(make<Sprite>(image::Badge), {.scale = circleScale});
    m_label = addChild(trueTypeLabel("", {.size = 25}));
    UpdateTicketCount(count);
}

void TicketBadge::UpdateTicketCount(int count)
{
    m_label->setString(count < 10 ? std::to_string(count) : "9+");
    setVisible(count > 0);
}

int freeCoinTickets()
{
    int tickets = me_iMiniRollCount;
    // A due bonus counts as one more ticket: 3 spins and a bonus make 4.
    addTo(tickets, me_bDailyBonusAvailable ? 1 : 0);
    return tickets;
}

} // namespace quillo
