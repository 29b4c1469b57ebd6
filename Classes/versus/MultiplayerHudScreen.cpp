/*
 * Builds the versus display and works its taunt list, shutter, crosses and coin counter.
 * buildScreen() has to run first, because the other methods use the nodes it creates without
 * checking them. Shutter texts travel through the session: a method stores the type and message
 * there, then tells the shutter to update. m_bTauntListOpen follows the state of the taunt list
 * and is shared by the button, the touches and the list's own callback.
 */
#include "board/GameLayer.h"
#include "board/ShutterAnimation.h"
#include "core/popup/PopUpStage.h"
#include "core/ui/CoinCounter.h"
#include "core/ui/Kit.h"
#include "core/ui/PlayerBadge.h"
#include "core/ui/StarBurst.h"
#include "progress/SessionManager.h"
#include "progress/StatsManager.h"
#include "versus/CoinBox.h"
#include "versus/MatchScoreboard.h"
#include "versus/MatchState.h"
#include "versus/MultiplayerHud.h"
#include "versus/Tonts.h"

namespace quillo {

void MultiplayerHud::buildScreen()
{
    constexpr float TopRow = 968;

    m_pShutter = addChild(make<ShutterAnimation>());
    addChild(makeTopBar());
    // Comes before the badge, which is built with me_ProfileName.
    loadProfileName();
    addChild(make<PlayerBadge>(me_ProfileName, StatsManager::getLevelProgressPercentage(), nullptr));
    addChild(make<CoinBox>(Size{158, 84}, std::to_string(store().getInt(key::WinAmount)), translate("Win")),
             {.at = fromTop(DesignCentre.x, TopRow), .scale = upright()});
    m_pCoinCounter = addChild(make<CoinCounter>(TopRow));
    m_pScoreboard = addChild(make<MatchScoreboard>());

    m_pTauntButton =
        addChild(make<Menu>())
            ->addChild(make<MenuItemImage>("tont.png", "tont2.png", method(this, &MultiplayerHud::addTonts)),
                       {.at = fromTop(66, 678), .scale = upright(1.1)});
    m_pTonts =
        addChild(make<Tonts>(method(this, &MultiplayerHud::TontsCallBack)), {.at = fromTop(0, 0), .scale = upright()});
    m_pResultStage = addChild(make<PopUpStage>());
}

void MultiplayerHud::addCrossOnTimeOver()
{
    m_pScoreboard->showTimeOut(Side::Player);
}

void MultiplayerHud::addCrossOnTimeOverOPPO()
{
    m_pScoreboard->showTimeOut(Side::Opponent);
}

void MultiplayerHud::UpdateCoins()
{
    m_pCoinCounter->refresh();
}

void MultiplayerHud::doParticleEffect(Vec2 point)
{
    // The burst becomes a child of the board, so the point is taken in the board's own space, and
    // the board must have been set.
    m_pGameLayer->addChild(makeStarBurst(), {.at = point + Vec2{0, 50}, .z = 10});
}

void MultiplayerHud::addTonts()
{
    // Pressing the button again while the list is open changes nothing; a touch on the display
    // closes it.
    if (!std::exchange(m_bTauntListOpen, true))
        m_pTonts->enablePlayerTouches();
}

void MultiplayerHud::OnTouchBegan(Vec2 /*point*/)
{
    if (takeFlag(m_bTauntListOpen))
        m_pTonts->disablePlayerTouches();
}

void MultiplayerHud::TontsCallBack()
{
    // Without this reset, addTonts() would take the list for open and ignore the next press.
    m_bTauntListOpen = false;
}

void MultiplayerHud::addOppoTonts(bool leaving)
{
    m_pTonts->setTontsMultiplayer(leaving);
}

void MultiplayerHud::setTontButtonsEnable(bool enable)
{
    m_pTauntButton->setEnabled(enable);
    m_pTauntButton->setOpacity(enable ? 255 : 150);
    // These steps run when enabling too, so the button comes back with no message showing and the
    // list closed.
    m_pTonts->setdisableTontMesg();
    m_pTonts->disablePlayerTouches();
    m_bTauntListOpen = false;
}

void MultiplayerHud::closeShutterForgameplay(Callback onClosed, eShutterOpponentMesg message)
{
    // The text is set before the shutter moves, so it already closes with the new message. This
    // also turns the taunt button off.
    updateShutterMessage(message);
    m_pShutter->doShutterAnimation(SHUTTER_CLOSE, std::move(onClosed));
}

void MultiplayerHud::updateShutterMessage(eShutterOpponentMesg message)
{
    setTontButtonsEnable(false);
    session().setShutterMessageType(SHUTTER_OPPONENT);
    session().setOpponentShutterMesg(message);
    m_pShutter->UpdateShutterMessage();
}

void MultiplayerHud::openShutterForgameplay(Callback onOpened)
{
    setTontButtonsEnable(true);
    // Sets only the type; the opponent message stored last stays in the session. Play is not
    // resumed here, so that is left to the callback.
    session().setShutterMessageType(SHUTTER_OPPONENT);
    m_pShutter->doShutterAnimation(SHUTTER_OPEN, std::move(onOpened));
}

void MultiplayerHud::closeShutter()
{
    // The next puzzle waits until the shutter has closed, and SessionCompleted() drops the call if
    // the match has ended meanwhile.
    m_pShutter->doShutterAnimation(SHUTTER_CLOSE, method(this, &MultiplayerHud::SessionCompleted));
}

void MultiplayerHud::waitingAnimationForShutterOpen()
{
    // The delay is an action of this display, so the stopAllActions() in AddGamecompletePopup()
    // cancels it. Should startGame() still run after the match has ended, setEnableUIButtons()
    // keeps play off.
    runAction(act::after(2, [this] {
        m_pShutter->CloseShutter();
        m_pShutter->doShutterAnimation(SHUTTER_OPEN, method(this, &MultiplayerHud::startGame));
    }));
}

} // namespace quillo
