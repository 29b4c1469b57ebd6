/*
 * Shows the coin balance on a plate and launches the fly-up of a gain or loss. The label changes
 * only in refresh(), which also updates the shared me_iCoinCount; a flight leaves both alone.
 */
#include "core/ui/CoinCounter.h"

#include "core/Globals.h"
#include "core/StoreKeys.h"
#include "core/ui/CoinFlyUp.h"
#include "core/ui/Images.h"
#include "core/ui/Labels.h"
#include "core/ui/Layout.h"

namespace quillo {

CoinCounter::CoinCounter(float y, Ref<Sprite> plate)
{
    const Vec2 middle = fromTop(624, y);
    if (!plate)
        plate = make<Sprite>(image::CoinPlate);
    m_pPlate = addChild(plate, {.at = middle, .scale = upright(plate->getScale())});
    addChild(make<Sprite>(image::Coin), {.at = fromTop(714, y), .scale = upright()});
    // Starts from me_iCoinCount as it stands, without reading the store.
    m_pCoinLabel =
        addChild(trueTypeLabel(std::to_string(me_iCoinCount), {.size = 35, .fit = {104, 0}, .shadow = NoShadow}),
                 {.at = middle, .scale = upright(), .tint = colors::Black});
}

void CoinCounter::refresh()
{
    me_iCoinCount = store().getInt(key::Coins);
    m_pCoinLabel->setString(std::to_string(me_iCoinCount));
}

void CoinCounter::flyUp(int amount, Callback done)
{
    FlyUpStyle style = screenFlyUp();
    // It comes up to the plate, where it would hide the balance.
    style.clearOf = m_pPlate;
    // The counter must have a parent by now. Its own coordinates serve as the parent's, which
    // holds because it sits at (0, 0).
    doCoinAddUpAnimation(*getParent(), getPlatePosition() + Vec2{10, -100}, amount, style, std::move(done));
}

Vec2 CoinCounter::getPlatePosition() const
{
    return m_pCoinLabel->getPosition();
}

} // namespace quillo
