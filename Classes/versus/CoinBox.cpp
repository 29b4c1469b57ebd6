/*
 * Draws a plate with a coin and an amount, and animates coins from one such box to another. The
 * parts are placed around the box's middle, and m_coinPlace is the shared point where the coin
 * rests, streams start and arriving coins sparkle. The box only shows figures: pourInto() reports
 * each landing, and the caller works out the new amounts and passes them to setAmount().
 */
#include "versus/CoinBox.h"

#include "core/ui/Kit.h"
#include "core/ui/Palette.h"
#include "core/ui/RoundedShapes.h"
#include "core/ui/StarBurst.h"

namespace quillo {

namespace {

constexpr float CoinScale = 0.48;
constexpr float CoinRoom = 48; ///< At the right end.
constexpr float Corner = 16;
constexpr float Groove = 4; ///< The darker edge along the top, as the coin plate's.
// The coin plate's colours, under dark figures.
constexpr Color PlateShade{227, 201, 168};
constexpr Color PlateFace{255, 246, 229};
constexpr Color Figures = palette::Plum;

} // namespace

CoinBox::CoinBox(Size size, std::string_view amount, std::string_view caption)
{
    const bool captioned = !caption.empty();
    // Centres the coin in the 48 units at the right end: a width of 140 gives x = 46, which is 24
    // from the edge. A caption takes the upper part, so coin and amount move down by a fifth of
    // the height.
    m_coinPlace = {(size.width - CoinRoom) / 2, captioned ? -size.height / 5 : 0};

    passLooksDown();
    auto plate = make<RoundedShapes>();
    plate->setContentSize(size);
    plate->addShape({{}, size}, Corner, PlateShade);
    plate->addShape({{}, {size.width, size.height - Groove}}, Corner, PlateFace);
    addChild(std::move(plate), {.anchor = {0.5, 0.5}});
    if (captioned) {
        addChild(systemLabel(caption, {.size = 22, .fit = {size.width - 12, size.height / 2}, .shadow = NoShadow}),
                 {.at = {0, size.height / 4}, .tint = Figures});
    }
    m_pAmountLabel =
        addChild(trueTypeLabel(amount, {.size = 34, .fit = {size.width - CoinRoom - 12, 0}, .shadow = NoShadow}),
                 {.at = {2 - CoinRoom / 2, m_coinPlace.y}, .tint = Figures, .z = 1});
    m_pCoin = addChild(make<Sprite>(image::Coin), {.at = m_coinPlace, .scale = CoinScale});
}

void CoinBox::setAmount(int amount)
{
    m_pAmountLabel->setString(std::to_string(amount));
}

// The label keeps its text at opacity 0, so setAmount() may be called while it is hidden.
void CoinBox::hideAmount()
{
    m_pAmountLabel->setOpacity(0);
    m_pCoin->setPositionX(0);
}

void CoinBox::makeRoomForAmount()
{
    m_pCoin->runAction(act::easeIn(act::moveTo(0.05, m_coinPlace), 0.3));
}

void CoinBox::fadeInAmount(float seconds)
{
    m_pAmountLabel->runAction(act::fadeIn(seconds));
}

void CoinBox::pourInto(CoinBox& target, Vec2 bend, const Callback& onLanding)
{
    // Both ends are in the parent's coordinates, which is why the boxes must share a parent.
    const Vec2 from = getPosition() + m_coinPlace;
    const Vec2 to = target.getPosition() + target.m_coinPlace;
    for (int i = 0; i < CoinsPerStream; ++i) {
        Sprite* coin =
            getParent()->addChild(make<Sprite>(image::Coin), {.at = from, .scale = CoinScale, .opacity = 0, .z = 3});
        coin->runAction(act::sequence({
            act::fadeIn(0.04F * i),
            act::bezierTo(0.5, from, (from + to) / 2 + bend, to),
            act::call(method(&target, &CoinBox::catchCoin)),
            act::call(onLanding),
            act::removeSelf(),
        }));
    }
}

void CoinBox::catchCoin()
{
    playEffect(LandingSound);
    addChild(makeSparkle(), {.at = m_coinPlace});
}

} // namespace quillo
