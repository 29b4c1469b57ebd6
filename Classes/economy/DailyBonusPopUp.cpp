/*
 * Shows the ladder of daily rewards and pays the current day. The day is read from stored flags,
 * one for each day, and then stays fixed in the object while the store moves on. Claiming locks
 * the menu, starts the cool-down, advances the flags and credits the coins; the end of the fly-up
 * closes the pop-up.
 */
#include "economy/DailyBonusPopUp.h"

#include "core/CoolDown.h"
#include "core/ui/ButtonFace.h"
#include "core/ui/Kit.h"

#include <algorithm>

namespace quillo {

namespace {

constexpr int Days = DailyBonusLadder.size();
constexpr float StatusColumn = 543;

float rowOf(int day)
{
    // Day 1 is at 738 and day 5 at 738 - 4 * 131 = 214.
    return 738 - 131 * static_cast<float>(day - 1);
}

int coinsOf(int day)
{
    return DailyBonusLadder[day - 1];
}

} // namespace

DailyBonusPopUp::DailyBonusPopUp(Callback onResult) : CoinPopUp(std::move(onResult))
{
    host().PostAnalyticsScreen("DailyBonus");
    me_bIsPopUpCanRemove = false;
    // Has to come before the amount and the rows, which both depend on the day.
    UpdateBonusDay();
    m_iBonusAmount = coinsOf(m_iBonusDay);

    addPanel(DesignCentre, UsualPanelHeight);
    addHeader(UsualHeaderY, translate("DailyBonus"), "CalendarIcon.png");
    for (int day = 1; day <= Days; ++day)
        addDay(day);
}

void DailyBonusPopUp::UpdateBonusDay()
{
    // The first flag that is set decides: the third one has index 2 and gives day 3. With none
    // set, as in an empty store, the ladder starts at day 1.
    const auto current = std::ranges::find_if(key::BonusDays, [](const char* flag) { return store().getBool(flag); });
    m_iBonusDay = current == key::BonusDays.end() ? 1 : static_cast<int>(current - key::BonusDays.begin()) + 1;
}

void DailyBonusPopUp::addDay(int day)
{
    const float y = rowOf(day);
    addAlphaBgWithDayTag(y, day);
    // On day 3, days 1 and 2 show their coins as claimed, day 3 shows its coins and the claim
    // button, day 4 a question mark with the text about tomorrow, and day 5 a question mark alone.
    if (day <= m_iBonusDay)
        addCoinWithCount(y, coinsOf(day), day < m_iBonusDay);
    else
        addQuestionWithText(y, day == m_iBonusDay + 1);
    if (day == m_iBonusDay)
        addClaimButton(y);
}

void DailyBonusPopUp::addAlphaBgWithDayTag(float y, int day)
{
    addBand(y, 1.8125);
    add(systemLabel(translate("Day") + ' ' + std::to_string(day), {.size = 40, .fit = {150, 0}}),
        {.at = {200, y}, .z = 2});
}

void DailyBonusPopUp::addCoinWithCount(float y, int amount, bool claimed)
{
    add(make<Sprite>(image::Coin), {.at = {409, y}, .scale = 0.75, .z = 1});
    add(trueTypeLabel(std::to_string(amount), {.size = 50}), {.at = {372, y}, .anchor = edge::Right, .z = 2});
    if (claimed) {
        add(systemLabel(translate("Claimed"), {.size = 40, .wrap = 180, .fit = {180, 100}}),
            {.at = {StatusColumn + 6, y}, .z = 2});
    }
}

void DailyBonusPopUp::addClaimButton(float y)
{
    CMenuItemImage* button =
        addButton(getButtonMade(method(this, &DailyBonusPopUp::OnClaimedButtonPressed), {.face = tone::Green}),
                  {.at = {StatusColumn, y}});
    stretchWithFace(*button, {3, 1.175})
        ->addChild(systemLabel(translate("Claim"), {.size = 34, .fit = {172, 70}, .shadow = NoShadow}),
                   {.tint = inkOn(tone::Green)});
}

void DailyBonusPopUp::addQuestionWithText(float y, bool withText)
{
    add(trueTypeLabel("?", {.size = 80}), {.at = {DesignCentre.x, y}, .z = 2});
    if (withText) {
        add(systemLabel(translate("ComeTomorrow"), {.size = 25, .wrap = 180, .fit = {180, 104}}),
            {.at = {StatusColumn, y}, .z = 2});
    }
}

void DailyBonusPopUp::OnClaimedButtonPressed()
{
    // The pop-up stays up while the coins fly, and a second press in that time would pay again.
    m_pMenu->setEnabled(false);
    me_bDailyBonusAvailable = false;
    store().setBool(key::DailyBonusAvailable, false);
    BonusCoolDown.begin();
    // This changes the store but not m_iBonusDay, which still has to give the row for the fly-up
    // below.
    UpdateDailyBonusCycle();
    creditCoins(m_iBonusAmount);

    host().DailyBonusStarted(BonusCoolDown.hours);
    doCoinAddUpAnimation({StatusColumn, rowOf(m_iBonusDay)}, m_iBonusAmount);
}

void DailyBonusPopUp::UpdateDailyBonusCycle() const
{
    // Day 2 leads to 2 % 5 + 1 = 3, and day 5 to 5 % 5 + 1 = 1, so the ladder starts over.
    const int nextDay = m_iBonusDay % Days + 1;
    // Writing all the flags, not just two, leaves exactly one set whatever was stored before.
    for (int day = 1; day <= Days; ++day)
        store().setBool(key::BonusDays[day - 1], day == nextDay);
}

void DailyBonusPopUp::onFlyUpEnded()
{
    CloseBonusPopUp();
}

void DailyBonusPopUp::CloseBonusPopUp()
{
    report(result::Close);
}

} // namespace quillo
