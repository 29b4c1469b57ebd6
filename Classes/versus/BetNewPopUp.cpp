/*
 * Builds a fixed list of stakes in its constructor: panel, header, then one row for each fee with
 * the pot on the left and the entry button on the right. A press passes the row and its fee to
 * OnBuyButtonPressed().
 */
#include "versus/BetNewPopUp.h"

#include "core/ui/Kit.h"

#include <array>

namespace quillo {

BetNewPopUp::BetNewPopUp(Callback onResult) : StakeListPopUp(std::move(onResult))
{
    // The index is the row, counted from the top, and also sets the button's tag, so reordering
    // the fees changes what each tag stands for.
    constexpr std::array<int, RowCount> Fees{50, 100, 250, 500, 1000};
    constexpr Vec2 Header{384, 864};

    setContentRect(
        add(make<Sprite>(image::PopUpPanel), {.at = DesignCentre, .tint = palette::Backdrop})->getBoundingBox());
    add(make<Sprite>(image::PopUpBar), {.at = Header, .tint = {51, 67, 97}});
    add(systemLabel(translate("BetSelection"), {.size = 40, .fit = {410, 60}}), {.at = Header, .z = 1});
    addCloseButton(Header.y);

    for (int row = 0; row < RowCount; ++row) {
        const float y = 748.5F - RowPitch * row;
        addBetItemBg(y, row);
        addWinItemsCount({252, y}, potFor(Fees[row]));
        addBuyButton({543, y}, row, Fees[row]);
    }
}

void BetNewPopUp::addBuyButton(Vec2 point, int row, int fee)
{
    // Row and fee are captured by value, as the handler runs long after the loop has ended.
    auto button = makeButton(buttonSize::Medium, [this, row, fee](MenuItem&) { OnBuyButtonPressed(row, fee); });
    button->addCustomChild(
        trueTypeLabel(translate("Entry") + "  +" + std::to_string(fee), {.size = 35, .fit = {210, 60}}),
        {.at = faceOf(*button), .z = 2});
    addButton(button, {.at = point, .scale = 0.8, .tag = FirstRowTag + row});
}

void BetNewPopUp::addWinItemsCount(Vec2 point, int win)
{
    add(trueTypeLabel(std::to_string(win), {.size = 45}), {.at = point, .anchor = edge::Left, .z = 2});
}

} // namespace quillo
