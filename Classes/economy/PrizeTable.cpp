/*
 * Draws a board with a row for each prize band and animates the outcome of a roll on it. The
 * constructor stores the rows' bars under the same indices as PrizeBands, which lets showResult
 * get from a band to its bar. The blink and the prize's flight start together, and the callback
 * runs on a timer of its own rather than at the end of the flight.
 */
#include "economy/PrizeTable.h"

#include "core/ui/CoinFlyUp.h"
#include "core/ui/Kit.h"

namespace quillo {

namespace {

constexpr int BarOpacity = 51; ///< A row is a translucent black band, as a shop's.
constexpr Color WinningColor{226, 166, 31};
constexpr LabelStyle RowText{.size = 20, .fit = {260, 48}};
constexpr float RibbonTextY = 646;
constexpr float BlinkStep = 0.125;
constexpr int Blinks = 3;

} // namespace

PrizeTable::PrizeTable()
{
    addChild(makeRoundedBand({429, 422}), {.at = {DesignCentre.x, 430}});
    addChild(make<Sprite>(image::Ribbon), {.at = {DesignCentre.x, 637}, .scale = {0.69, 0.5}});
    addChild(systemLabel(translate("Prizes"), {.size = 35, .fit = {380, 52}}), {.at = {DesignCentre.x, RibbonTextY}});

    // The ranges in these three rows are written out by hand and must follow RollTarget and the
    // reaches. A reach of 4 gives 996 to 1004 without the jackpot's 1000; a reach of 10 keeps only
    // what the better bands leave, 990 to 995 and 1005 to 1010.
    addRow(0, systemLabel(translate("Jackpot") + " - 1000", RowText));
    const auto ranges = [](const char* below, const char* above) {
        return systemLabel(std::string(below) + ' ' + translate("Or") + ' ' + above, RowText);
    };
    addRow(1, ranges("996 - 999", "1001 - 1004"));
    addRow(2, ranges("990 - 995", "1005 - 1010"));
}

void PrizeTable::addRow(std::size_t row, Ref<Label> range)
{
    const MiniRollPrizeBand& band = PrizeBands[row];
    // The rows lie 62 apart with bars 52 high, which leaves a gap of 10: their middles are at 552,
    // 490 and 428.
    const float y = 552 - 62 * static_cast<float>(row);
    m_pPrizeBars[row] = addChild(makeRoundedBand({409, 52}, BarOpacity), {.at = {DesignCentre.x, y}});
    addChild(std::move(range), {.at = {308, y}});
    // A row shows one kind of prize, and hints are drawn only for a band without coins.
    if (band.coins > 0) {
        addPrizeItems(y, band.coins);
        return;
    }
    const std::string prize = translate("FreeHint") + formatText(" X%d", band.hints);
    addChild(systemLabel(prize, {.size = 20, .wrap = 136, .fit = {136, 50}}), {.at = {514, y}});
}

void PrizeTable::addPrizeItems(float y, int coins)
{
    addChild(make<Sprite>(image::Coin), {.at = {498, y}, .scale = 0.5});
    addChild(trueTypeLabel(std::to_string(coins), RowText), {.at = {524, y}, .anchor = edge::Left});
}

void PrizeTable::showResult(const MiniRollPrizeBand* band, Callback onShown)
{
    if (band) {
        // The index comes from pointer subtraction, so the band must be an element of PrizeBands
        // itself, as findPrizeBand returns it. The address of a copy would give a meaningless
        // index.
        Node& bar = *m_pPrizeBars[band - PrizeBands.data()];
        doBlinkAnimation(bar, WinningColor);
        doPrizeAddUpAnimation(*band, bar.getPosition());
    } else {
        for (Node* bar : m_pPrizeBars)
            doBlinkAnimation(*bar, colors::Red);
    }
    // A blink is one step to the colour and one back, so the wait is 3 * 2 * 0.125 = 0.75 seconds.
    // A hint prize is still rising then, as its rise alone takes 1.5.
    runAction(act::after(Blinks * 2 * BlinkStep, std::move(onShown)));
}

// The rise is measured from the starting row, so prizes from all rows end at the same height of
// 694: the top row at 552 rises by 142, the lowest at 428 by 266.
void PrizeTable::doPrizeAddUpAnimation(const MiniRollPrizeBand& band, Vec2 from)
{
    // It ends above the ribbon, clear of the text there.
    const FlyUpStyle style{
        .coinScale = 0.5, .textSize = 40, .rise = RibbonTextY + 48 - from.y, .riseSeconds = 1.5, .fadeSeconds = 1.25};
    if (band.coins > 0) {
        doCoinAddUpAnimation(*this, from + Vec2{44, 0}, band.coins, style);
        return;
    }
    const std::string prize = formatText("+%d ", band.hints) + translate("FreeHint");
    // The label takes itself off the board after the fade, so repeated rolls leave none behind.
    addChild(systemLabel(prize, {.size = style.textSize, .fit = {420, 0}}), {.at = from})
        ->runAction(act::sequence({
            act::moveBy(style.riseSeconds, {0, style.rise}),
            act::fadeOut(style.fadeSeconds),
            act::removeSelf(),
        }));
}

void PrizeTable::doBlinkAnimation(Node& bar, Color color)
{
    // The band lights up in the colour, and goes back to its shade.
    bar.runAction(
        act::repeat(act::sequence({
                        act::spawn({act::tintTo(BlinkStep, color), act::fadeTo(BlinkStep, 255)}),
                        act::spawn({act::tintTo(BlinkStep, colors::Black), act::fadeTo(BlinkStep, BarOpacity)}),
                    }),
                    Blinks));
}

} // namespace quillo
