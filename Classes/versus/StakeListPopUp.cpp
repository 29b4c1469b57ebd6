/*
 * Shared base of the stake lists: it draws each row's band with a pile of coins that grows with
 * the stake, and on a purchase stores fee and pot before closing with the row's result.
 */
#include "versus/StakeListPopUp.h"

#include "core/ui/Kit.h"
#include "versus/MatchState.h"

#include <array>

namespace quillo {

namespace {

/// Coins on a circle at these angles, and one more on top of them.
std::vector<Vec2> heap(std::initializer_list<float> angles)
{
    std::vector<Vec2> coins;
    for (const float angle : angles)
        coins.push_back(getRotatedPosition({}, 22, angle));
    // The default position is the centre, so four angles make five coins and the last row's eight
    // make nine.
    coins.emplace_back();
    return coins;
}

} // namespace

StakeListPopUp::StakeListPopUp(Callback onResult) : PopUp(std::move(onResult))
{
    me_bIsPopUpCanRemove = true;
}

void StakeListPopUp::addBetItemBg(float y, int row)
{
    addBand(y, 1.75);
    addCoinsSpriteCollection({180.5, y}, row);
}

void StakeListPopUp::addCoinsSpriteCollection(Vec2 centre, int row)
{
    const std::array<std::vector<Vec2>, RowCount> piles{{
        {{-15, 0}, {0, 0}, {15, 0}},
        {{-10, 7.5}, {5, -12}, {13, 10.5}},
        heap({180, 270, 0, 90}),
        heap({90, 210, 330, 30, 150, 270}),
        heap({180, 270, 0, 90, 135, 225, 315, 45}),
    }};
    for (const Vec2 offset : piles[row])
        add(make<Sprite>(image::Coin), {.at = centre + offset, .scale = 0.57, .z = 2});
}

void StakeListPopUp::OnBuyButtonPressed(int row, int fee)
{
    constexpr std::array<const char*, RowCount> Results{"Bet1", "Bet2", "Bet3", "Bet4", "Bet5"};

    // A latched pop-up ignores the press, leaving the stored stake untouched.
    if (isLatched())
        return;
    playClickSound();
    store().setInt("WinsDecide", 10);
    // A fee of 25 stores a pot of 50. All is flushed before closeWith reports, so the receiver
    // finds the stake in place.
    store().setInt(key::WinAmount, potFor(fee));
    store().setInt(key::BetEntryFee, fee);
    store().flush();
    closeWith(Results[row]);
}

} // namespace quillo
