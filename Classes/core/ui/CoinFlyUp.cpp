#include "core/ui/CoinFlyUp.h"

#include "core/Globals.h"
#include "core/ui/Images.h"
#include "core/ui/Labels.h"
#include "core/ui/Layout.h"

namespace quillo {

FlyUpStyle screenFlyUp(float scale)
{
    return {
        .coinScale = scale, .textSize = 50 * scale, .scaleY = me_fScaleY, .riseSeconds = 1, .fadeSeconds = 1, .z = 2};
}

void doCoinAddUpAnimation(Node& parent, Vec2 coinAt, int amount, const FlyUpStyle& style, Callback done)
{
    const Scale stretch{1, style.scaleY};
    Sprite* coin =
        parent.addChild(make<Sprite>(image::Coin), {.at = coinAt, .scale = stretch * style.coinScale, .z = style.z});
    Label* label = parent.addChild(
        trueTypeLabel(formatText("%+d", amount), {.size = style.textSize}),
        {.at = {coin->getBoundingBox().left(), coinAt.y}, .anchor = edge::Right, .scale = stretch, .z = style.z});

    const Action flight = act::sequence({
        act::moveBy(style.riseSeconds, {0, amount < 0 ? -style.rise : style.rise}),
        act::fadeOut(style.fadeSeconds),
        act::removeSelf(),
    });
    coin->runAction(flight);
    label->runAction(act::sequence({flight, act::call(std::move(done))}));
}

void doCountAddUpAnimation(Node& parent, Vec2 to, int amount, const char* unit)
{
    parent
        .addChild(trueTypeLabel(formatText("%+d%s", amount, unit), {}),
                  {.at = to - Vec2{0, 80}, .scale = upright(), .z = 2})
        ->runAction(act::sequence({act::moveTo(0.5, to), act::fadeOut(0.5), act::removeSelf()}));
}

} // namespace quillo
