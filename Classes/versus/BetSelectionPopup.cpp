/*
 * Builds one of two screens, chosen once by the type given to the constructor. For the stake list,
 * each row joins a pot, a button and a fee, and a press hands row and fee to OnBuyButtonPressed().
 */
#include "versus/BetSelectionPopup.h"

#include "core/ui/ButtonFace.h"
#include "core/ui/Kit.h"

#include <array>

namespace quillo {

BetSelectionPopup::BetSelectionPopup(Callback onResult, PopUpType type)
    : StakeListPopUp(std::move(onResult)), m_type(type)
{
    // Any other type leaves the popup without content.
    if (type == PopUpType::StakeList)
        loadBetSelectionPopUp();
    else if (type == PopUpType::PlayerMatching)
        loadPlayerMatchingPopUp();
}

void BetSelectionPopup::loadBetSelectionPopUp()
{
    constexpr std::array<int, RowCount> Fees{25, 50, 250, 500, 1000};
    constexpr float HeaderY = 896;

    PlayTransitionSound();
    // The header sits on top of the rows' panel of 712; the frame holds both.
    addPanel({DesignCentre.x, HeaderY + frame::HeaderHeight / 2 - UsualPanelHeight / 2}, UsualPanelHeight);
    addHeader(HeaderY, translate("BetSelection"), image::Coin);
    addCloseButton(HeaderY);

    for (int row = 0; row < RowCount; ++row) {
        const float y = 780.5F - RowPitch * row;
        addBetItemBg(y, row);
        addWinItemsCount({266, y}, potFor(Fees[row]));
        addBuyButton({543, y}, row, Fees[row]);
    }
}

void BetSelectionPopup::addBuyButton(Vec2 point, int row, int fee)
{
    auto button = getButtonMade([this, row, fee](MenuItem&) { OnBuyButtonPressed(row, fee); });
    Node* caption = stretchWithFace(*button, {3, 1.175});
    caption->addChild(systemLabel(translate("Entry"), {.size = 24, .fit = {170, 36}}), {.at = {0, 18}});

    constexpr float CoinRoom = 36;
    // The amount is added first because the coin is placed from its measured left edge. Shifting
    // the amount by half of CoinRoom keeps the pair centred: an amount 40 wide spans -2 to 38, and
    // the coin starts at -38.
    const Label* amount =
        caption->addChild(trueTypeLabel(std::to_string(fee), {.size = 28}), {.at = {CoinRoom / 2, -17}});
    caption->addChild(make<Sprite>(image::Coin),
                      {.at = {amount->getBoundingBox().left() - CoinRoom, -17}, .anchor = edge::Left, .scale = 0.4});

    addButton(button, {.at = point, .tag = FirstRowTag + row});
}

void BetSelectionPopup::addWinItemsCount(Vec2 point, int win)
{
    add(systemLabel(translate("Win"), {.size = 30, .fit = {165, 44}}),
        {.at = point + Vec2{0, 23}, .anchor = edge::Left, .z = 2});
    add(make<Sprite>(image::Coin), {.at = point + Vec2{0, -22}, .anchor = edge::Left, .scale = 0.55, .z = 2});
    add(trueTypeLabel(std::to_string(win), {.size = 35}), {.at = point + Vec2{50, -22}, .anchor = edge::Left, .z = 2});
}

} // namespace quillo
