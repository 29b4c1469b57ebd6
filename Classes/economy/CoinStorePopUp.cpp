/*
 * Draws the rows of a coin list and takes a purchase from the request to the credit.
 * requestPurchase() starts the wait and calls the host, which answers with an event and leaves a
 * result code behind. The code is looked up in the pack table, the coins are credited, and the
 * subclass is then told which pack it was.
 */
#include "economy/CoinStorePopUp.h"

#include "core/ui/Kit.h"

#include <algorithm>

namespace quillo {

namespace {

std::vector<Vec2> ringAroundOne(std::initializer_list<float> angles)
{
    std::vector<Vec2> offsets;
    for (float angle : angles)
        offsets.push_back(getRotatedPosition({}, 22, angle));
    // The middle coin goes in last and so lies on top. Four angles thus make a pile of five coins,
    // and eight a pile of nine.
    offsets.emplace_back();
    return offsets;
}

/// Where the coins of a pile lie, from the lowest to the topmost.
std::vector<Vec2> offsetsOf(CoinPile pile)
{
    switch (pile) {
    case CoinPile::Row: return {{-15, 0}, {0, 0}, {15, 0}};
    case CoinPile::Triangle: return {{-10, 7.5}, {5, -12}, {13, 10.5}};
    case CoinPile::Plus: return ringAroundOne({180, 270, 0, 90});
    case CoinPile::Hexagon: return ringAroundOne({90, 210, 330, 30, 150, 270});
    // The order is the drawing order: the four coins on the slants lie over the four on the axes.
    case CoinPile::Octagon: return ringAroundOne({180, 270, 0, 90, 135, 225, 315, 45});
    }
    return {};
}

} // namespace

CoinStorePopUp::CoinStorePopUp(Callback onResult, std::string offerName)
    : CoinPopUp(std::move(onResult)), m_offerName(std::move(offerName))
{
    me_bIsPopUpCanRemove = true;
    listen(event::PurchaseSucceed, method(this, &CoinStorePopUp::OnPurchaseSuccess));
    listen(event::PurchaseFailed, method(this, &CoinStorePopUp::OnPurchaseFailed));
}

void CoinStorePopUp::addRow(float y, int coins, CoinPile pile, int extraPercent)
{
    addBuyItemBg(y);
    addCoinsSpriteCollection(y, pile);
    addBuyItemsCount(y, coins);
    if (extraPercent > 0)
        addExtraTextWithPercentage(y, extraPercent);
}

void CoinStorePopUp::addBuyItemBg(float y)
{
    addBand(y, 1.625);
}

void CoinStorePopUp::addBuyItemsCount(float y, int coins)
{
    add(trueTypeLabel(std::to_string(coins), {.size = 45}), {.at = {244, y}, .anchor = edge::Left, .z = 2});
}

void CoinStorePopUp::addExtraTextWithPercentage(float y, int percent)
{
    constexpr float Right = 434;
    add(trueTypeLabel(formatText("+%d%%", percent), {.size = 28}),
        {.at = {Right, y + 17.5}, .anchor = edge::Right, .z = 2});
    add(systemLabel(translate("Extra"), {.size = 20, .fit = {80, 0}}),
        {.at = {Right, y - 14.5}, .anchor = edge::Right, .z = 2});
}

void CoinStorePopUp::addCoinsSpriteCollection(float y, CoinPile pile)
{
    for (Vec2 offset : offsetsOf(pile))
        add(make<Sprite>(image::Coin), {.at = Vec2{180.5, y} + offset, .scale = 0.57, .z = 2});
}

std::string CoinStorePopUp::priceOf(const CoinPack& pack)
{
    // The host gives prices by the pack's number, but is asked to sell by product id.
    return host().getCurrencyType() + "  " + host().getInAppForID(pack.number);
}

void CoinStorePopUp::requestPurchase(const CoinPack& pack)
{
    // The wait starts before the host is called, so that an answer given inside the call still
    // finds it and ends it.
    beginWait(Request::Purchase);
    host().OnInAppCoin(pack.productId, pack.coins);
}

void CoinStorePopUp::OnPurchaseSuccess()
{
    // The result is ignored on purpose: a purchase that succeeded is credited even if this pop-up
    // has none out, unlike a video or a share.
    endWait(Request::Purchase);
    const auto pack = std::ranges::find(CoinPackTable, host().m_strPurchaseResult, &CoinPack::successCode);
    // With a code that no pack has, the wait is over but nothing is credited.
    if (pack == CoinPackTable.end())
        return;

    host().PostAnalyticsEvents("Coins", m_offerName, "Store", 0);
    postConversion(m_offerName, "Success", pack->coins);
    // Credited before the subclass hears of it, so onPackBought() must not pay again.
    creditCoins(pack->coins);
    onPackBought(*pack);
}

void CoinStorePopUp::OnPurchaseFailed()
{
    postConversion(m_offerName, "Failed");
    endWait(Request::Purchase);
}

} // namespace quillo
