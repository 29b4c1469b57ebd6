/*
 * Runs the versus lobby as two popups shown one after the other on a single PopUpStage. Each popup
 * reports through a callback, which turns its result name into a destination for leaveStageFor().
 * That method stores the destination in m_next and starts the slide-out; UnLoadPopUp() acts on it
 * once the slide has ended, by checking the balance and opening the search, or by handing over to
 * the menu.
 */
#include "versus/MultiPlayerBettingLayer.h"

#include "core/Globals.h"
#include "core/popup/PopUpStage.h"
#include "menus/MenuLayer.h"
#include "versus/BetSelectionPopup.h"
#include "versus/MatchState.h"

namespace quillo {

MultiPlayerBettingLayer::MultiPlayerBettingLayer(MenuLayer* menu)
    : m_pMenuLayer(menu), m_pPopUps(addChild(make<PopUpStage>()))
{
    AddBetSelectionPopUp();
}

bool MultiPlayerBettingLayer::OnTouchBegan(Vec2 location)
{
    const BetSelectionPopup* stage = getStage();
    if (!stage)
        return false;
    // A tap counts only once the stake list has slid in. The type test is needed as well, because
    // m_bEntered stays true during the search, which a stray tap must not end.
    if (m_bEntered && stage->getType() == PopUpType::StakeList && m_pPopUps->isOutside(location))
        cancel();
    return true;
}

void MultiPlayerBettingLayer::OnKeyButtonPressed()
{
    const BetSelectionPopup* stage = getStage();
    // Unlike the outside tap, the key does not wait for m_bEntered.
    if (stage && !stage->isOpponentFound())
        cancel();
}

void MultiPlayerBettingLayer::AddBetSelectionPopUp()
{
    m_pPopUps->PopUpEnterAnimation(
        make<BetSelectionPopup>(method(this, &MultiPlayerBettingLayer::PopUpCallBack), PopUpType::StakeList),
        [this] { m_bEntered = true; });
}

void MultiPlayerBettingLayer::AddPlayerMatchingPopUp()
{
    m_pPopUps->PopUpEnterAnimation(make<BetSelectionPopup>(
        method(this, &MultiPlayerBettingLayer::MatcLayerPopUpCallBack), PopUpType::PlayerMatching));
}

void MultiPlayerBettingLayer::PopUpCallBack()
{
    leaveStageFor(getStage()->getResultName() == result::Close ? Next::Menu : Next::Matching);
}

void MultiPlayerBettingLayer::MatcLayerPopUpCallBack()
{
    leaveStageFor(getStage()->getResultName() == result::Close ? Next::Menu : Next::Match);
}

void MultiPlayerBettingLayer::cancel()
{
    m_pMenuLayer->UpdateMenuData();
    leaveStageFor(Next::Menu);
}

void MultiPlayerBettingLayer::leaveStageFor(Next next)
{
    // A stage that is sliding out already goes on sliding, so a stake can still be taken back.
    m_next = next;
    m_pPopUps->PopUpExitAnimation(PopUpStage::OffLeft, method(this, &MultiPlayerBettingLayer::UnLoadPopUp));
}

void MultiPlayerBettingLayer::UnLoadPopUp()
{
    switch (m_next) {
    case Next::Menu: m_pMenuLayer->removeMatchLayer(false); break;
    case Next::Matching: checkBalance(); break;
    case Next::Match:
        levelMatch(); // The last match may have been abandoned halfway.
        m_pMenuLayer->removeMatchLayer(true);
        break;
    }
}

void MultiPlayerBettingLayer::checkBalance()
{
    me_iCoinCount = store().getInt(key::Coins);
    // Having exactly the fee is enough: 100 coins against a fee of 100 go on to the search.
    if (me_iCoinCount >= store().getInt(key::BetEntryFee)) {
        AddPlayerMatchingPopUp();
        return;
    }
    MenuLayer* menu = m_pMenuLayer; // The first call removes this layer.
    menu->removeMatchLayer(false);
    menu->checkOptionsForEarnCoins();
}

BetSelectionPopup* MultiPlayerBettingLayer::getStage() const
{
    // The cast is unchecked and holds because both Add methods put a BetSelectionPopup on the
    // stage.
    return static_cast<BetSelectionPopup*>(m_pPopUps->getPopUp());
}

} // namespace quillo
