#include "core/ui/TicketBadge.h"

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
    return me_iMiniRollCount + (me_bDailyBonusAvailable ? 1 : 0);
}

} // namespace quillo
