#include "versus/CoinBox.h"

#include "core/ui/Kit.h"
#include "core/ui/StarBurst.h"

namespace quillo {

namespace {

constexpr float Rim = 3.5;
constexpr float CoinScale = 0.48;
constexpr float CoinRoom = 48; ///< At the right end.

Scale stretchTo(float width, float height)
{
    return {width / SquareSide, height / SquareSide};
}

} // namespace

CoinBox::CoinBox(Size size, std::string_view amount, std::string_view caption)
{
    const bool captioned = !caption.empty();
    m_coinPlace = {(size.width - CoinRoom) / 2, captioned ? -size.height / 5 : 0};

    passLooksDown();
    addChild(makePanel(palette::AmberRim, stretchTo(size.width + 2 * Rim, size.height + 2 * Rim)));
    addChild(makePanel(palette::Amber, stretchTo(size.width, size.height)));
    if (captioned) {
        addChild(systemLabel(caption, {.size = 22, .fit = {size.width - 12, size.height / 2}}),
                 {.at = {0, size.height / 4}});
    }
    m_pAmountLabel = addChild(systemLabel(amount, {.size = 30, .fit = {size.width - CoinRoom - 12, 0}}),
                              {.at = {2 - CoinRoom / 2, m_coinPlace.y}, .z = 1});
    m_pCoin = addChild(make<Sprite>(image::Coin), {.at = m_coinPlace, .scale = CoinScale});
}

void CoinBox::setAmount(int amount)
{
    m_pAmountLabel->setString(std::to_string(amount));
}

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
