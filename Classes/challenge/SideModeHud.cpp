/*
 * Moves the shutter, the game state and the buttons together through a puzzle. The constructor
 * makes the shutter and the clear button; a derived display adds its own parts and then calls
 * finishScreen, which makes the pop-up manager that touches, the back key and openPopUp rely on.
 * Play begins through OpenShutterAndStartGame, and startGame sets the Playing state once the
 * shutter calls back.
 */
#include "challenge/SideModeHud.h"

#include "board/ShutterAnimation.h"
#include "core/popup/PopUpManager.h"
#include "core/ui/CoinCounter.h"
#include "core/ui/Kit.h"
#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "menus/MenuScene.h"
#include "progress/SessionManager.h"

namespace quillo {

SideModeHud::SideModeHud()
{
    me_bShowAds = false;
    routeOfferResults(Route::Polled);
    setKeyEnabled(true);

    buildClearButton();
    m_pShutter = addChild(make<ShutterAnimation>(), {.z = 1});
}

void SideModeHud::buildClearButton()
{
    auto button = makeToolButton("ClearIcon.png", method(this, &SideModeHud::OnClearButtonPressed));
    // Sits in a menu of its own, so switching m_menu does not reach it and setEnableUIButtons has
    // to handle it separately.
    m_clearButton = addChild(make<Menu>(), {.z = 1})->addChild(button, {.scale = upright(0.633)});
    setClearButtonEnable(false);
}

void SideModeHud::finishScreen(eScreenType screen)
{
    m_pCoinCounter = addChild(make<CoinCounter>(968), {.z = 1});
    addChild(m_menu, {.z = 1});
    m_pPopUpManager = addChild(make<PopUpManager>(*this, screen), {.z = 3});
    // This call is virtual and reaches the derived display's override, so the parts that override
    // touches must exist before finishScreen is called.
    setEnableUIButtons(false);
    setGameState(eGameState::Paused);
}

void SideModeHud::OnTouchBegan(Vec2 point)
{
    m_pPopUpManager->OnTouchBegan(point);
}

void SideModeHud::onKeyReleased(Key key)
{
    if (key == Key::Back)
        m_pPopUpManager->OnKeyButtonPressed();
}

void SideModeHud::setEnableUIButtons(bool enable)
{
    m_menu->setEnabled(enable);
    // A hidden clear button stays disabled even when the other buttons come back on.
    m_clearButton->setEnabled(enable && m_clearButton->isVisible());
}

void SideModeHud::setClearButtonEnable(bool enable)
{
    m_clearButton->setVisible(enable);
    m_clearButton->setEnabled(enable);
}

void SideModeHud::setClearButtonsPosition(Vec2 position)
{
    m_clearButton->setPosition(position);
}

void SideModeHud::OnClearButtonPressed()
{
    playClickSound();
    setClearButtonEnable(false);
}

void SideModeHud::openPopUp(PopUpType type, eGameState state)
{
    setEnableUIButtons(false);
    setGameState(state);
    m_pPopUpManager->LoadPopUp(type);
}

void SideModeHud::openCoinPopUp(PopUpType type)
{
    using enum PopUpType;
    if (type == FreeCoins || type == MiniRoll || type == BuyCoins || type == DailyBonus)
        openPopUp(type, eGameState::Paused);
}

void SideModeHud::OpenShutterAndStartGame()
{
    // If a delayed opening is still waiting, it would otherwise run the shutter and startGame a
    // second time.
    stopActionsByTag(PendingStepAction);
    // Although named through the base, startGame is virtual, so the derived display's version
    // runs.
    m_pShutter->doShutterAnimation(SHUTTER_OPEN, method(this, &SideModeHud::startGame));
}

void SideModeHud::startGame()
{
    m_pShutter->UpdateShutterMessage();
    setGameState(eGameState::Playing);
    setEnableUIButtons(true);
}

void SideModeHud::OnGamePause(Callback onClosed)
{
    audio().stopAllEffects();
    setGameState(eGameState::Paused);
    setEnableUIButtons(false);
    session().setShutterMessageType(SHUTTER_TITLE);
    m_pShutter->doShutterAnimation(SHUTTER_CLOSE, std::move(onClosed));
}

void SideModeHud::OnBackButtonPressed()
{
    audio().stopAllEffects();
    PlayTransitionSound();
    // The session is reset here, so an override that depends on its state must do its work before
    // calling this.
    session().ResetSession();
    director().replaceScene(make<MenuScene>(), Transition::slideFromRight(0.5));
}

} // namespace quillo
