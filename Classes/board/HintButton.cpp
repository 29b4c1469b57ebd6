/*
 * Sells a hint for a free hint or for coins. The face holds two texts in the same place, and
 * showOffer() picks one of them by me_iFreeHintCount, so it has to run after a change to that
 * count. refresh() and payForHint() see to that themselves.
 */
#include "board/HintButton.h"

#include "core/ui/Kit.h"

namespace quillo {

namespace {

constexpr float TextSize = 25;
constexpr float TextWidth = 102;

/// Right of the icon, in the middle of the face.
Vec2 textPlaceOn(const Node& button)
{
    return centreOf(button) + Vec2{29, 5};
}

} // namespace

Node* addPriceTag(CMenuItemImage& button, std::string_view caption, int price)
{
    constexpr float PriceY = -15;
    constexpr float CoinScale = 0.35;

    Node* tag = button.addCustomChild(make<Node>(), {.at = textPlaceOn(button), .z = 1});
    tag->addChild(systemLabel(caption, {.size = TextSize, .fit = {TextWidth, 36}}), {.at = {0, 14}});
    // Made before the coin, whose place is measured from the right edge of this number, so that a
    // longer price pushes the coin along.
    Label* amount = tag->addChild(systemLabel(std::to_string(price), {.size = TextSize}), {.at = {-15, PriceY}});
    tag->addChild(make<Sprite>(image::Coin),
                  {.at = {amount->getBoundingBox().right() + 4, PriceY}, .anchor = edge::Left, .scale = CoinScale});
    return tag;
}

HintButton::HintButton(Handler onPressed, const HintButtonStyle& style)
    : CMenuItemImage(make<ButtonPlate>(style.size, style.tone, false), make<ButtonPlate>(style.size, style.tone, true),
                     nullptr, std::move(onPressed), DefaultPressOffset),
      m_price(style.price)
{
    m_pIcon =
        addCustomChild(make<Sprite>("HintIcon.png"), {.at = centreOf(*this) + Vec2{-56, 2}, .scale = 0.9, .z = 2});
    m_pPriceTag = addPriceTag(*this, translate("Hint"), m_price);
    m_pFreeLabel = addCustomChild(systemLabel("", {.size = TextSize, .wrap = TextWidth, .fit = {TextWidth, 62}}),
                                  {.at = textPlaceOn(*this), .z = 1});
    // Shows the count in memory; the stored one is read by refresh().
    showOffer();
}

void HintButton::refresh()
{
    me_iFreeHintCount = store().getInt(key::FreeHintCount);
    showOffer();
}

void HintButton::showOffer()
{
    const bool free = me_iFreeHintCount > 0;
    m_pPriceTag->setVisible(!free);
    m_pFreeLabel->setVisible(free);
    if (free)
        m_pFreeLabel->setString(translate("FreeHint") + formatText(" X%d", me_iFreeHintCount));
}

bool HintButton::canPayForHint() const
{
    return me_iFreeHintCount > 0 || me_iCoinCount >= m_price;
}

bool HintButton::payForHint()
{
    if (me_iFreeHintCount > 0) {
        // Free hints go before coins. The count drops first, so with 3 left, 2 is stored and
        // shown; at 0 the price takes the label's place.
        store().setInt(key::FreeHintCount, --me_iFreeHintCount);
        flushPayment();
        showOffer();
        return true;
    }
    if (!canPayForHint())
        return false;
    addCoins(-m_price);
    return true;
}

void HintButton::setLit(bool lit)
{
    m_pIcon->setColor(lit ? colors::Yellow : colors::White);
}

} // namespace quillo
