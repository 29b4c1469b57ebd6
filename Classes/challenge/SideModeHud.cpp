#include "challenge/SideModeHud.h"

#include "board/ShutterAnimation.h"
#include "core/popup/PopUpManager.h"
#include "core/ui/CoinCounter.h"
#include "core/ui/Kit.h"
#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/scene/ProgressTimer.h"
#include "menus/MenuScene.h"
#include "progress/SessionManager.h"

namespace quillo {

SideModeHud::SideModeHud()
{
    me_bShowAds = false;
    routeOfferResults(Route::Polled);
    setKeyEnabled(true);

    buildClearButton();
    m_shutter = addChild(make<ShutterAnimation>(), {.z = 1});
}

void SideModeHud::buildClearButton()
{
    auto button = CMenuItemImage::create("SquareButton_N.png", "SquareButton_P.png",
                                         method(this, &SideModeHud::OnClearButtonPressed));
    button->addCustomChild(make<Sprite>("ClearIcon.png"), {.at = centreOf(*button) + Vec2{0, 5}, .z = 1});
    m_clearButton = addChild(make<Menu>(), {.z = 1})->addChild(button, {.scale = upright(0.633)});
    setClearButtonEnable(false);
}

void SideModeHud::finishScreen(eScreenType screen)
{
    m_coinCounter = addChild(make<CoinCounter>(968), {.z = 1});
    addChild(m_menu, {.z = 1});
    m_popUpManager = addChild(make<PopUpManager>(*this, screen), {.z = 3});
    setEnableUIButtons(false);
    setGameState(eGameState::Paused);
}

void SideModeHud::OnTouchBegan(Vec2 point)
{
    m_popUpManager->OnTouchBegan(point);
}

void SideModeHud::onKeyReleased(Key key)
{
    if (key == Key::Back)
        m_popUpManager->OnKeyButtonPressed();
}

void SideModeHud::setEnableUIButtons(bool enable)
{
    m_menu->setEnabled(enable);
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

void SideModeHud::UpdateCoins()
{
    m_coinCounter->refresh();
}

void SideModeHud::CreateUpdateCoinEvent()
{
    if (!std::exchange(m_hearsCoinEvent, true))
        listen(event::UpdateCoins, method(this, &SideModeHud::UpdateCoins));
}

void SideModeHud::receiveHostReward(int coins)
{
    addCoins(coins);
    UpdateCoins();
    m_coinCounter->flyUp(coins);
    resumeAfterHost();
}

void SideModeHud::resumeAfterHost()
{
    setGameState(eGameState::Playing);
    setEnableUIButtons(true);
}

void SideModeHud::LoadOtherPopUpWithDelay(float delay, std::string_view name)
{
    runAction(act::after(delay, [this, name = std::string(name)] { LoadOtherPopUp(name); }));
}

void SideModeHud::openPopUp(PopUpType type, eGameState state)
{
    setEnableUIButtons(false);
    setGameState(state);
    m_popUpManager->LoadPopUp(type);
}

void SideModeHud::openCoinPopUp(PopUpType type)
{
    using enum PopUpType;
    if (type == FreeCoins || type == MiniRoll || type == BuyCoins || type == DailyBonus)
        openPopUp(type, eGameState::Paused);
}

void SideModeHud::OpenShutterAndStartGame()
{
    stopActionsByTag(PendingStepAction);
    m_shutter->doShutterAnimation(SHUTTER_OPEN, method(this, &SideModeHud::startGame));
}

void SideModeHud::startGame()
{
    m_shutter->UpdateShutterMessage();
    setGameState(eGameState::Playing);
    setEnableUIButtons(true);
}

void SideModeHud::OnGamePause(Callback onClosed)
{
    audio().stopAllEffects();
    setGameState(eGameState::Paused);
    setEnableUIButtons(false);
    session().setShutterMessageType(SHUTTER_TITLE);
    m_shutter->doShutterAnimation(SHUTTER_CLOSE, std::move(onClosed));
}

void SideModeHud::OnBackButtonPressed()
{
    audio().stopAllEffects();
    PlayTransitionSound();
    session().ResetSession();
    director().replaceScene(make<MenuScene>(), Transition::slideFromRight(0.5));
}

void SideModeHud::fillRing(ProgressTimer& ring, float percentage, Callback done)
{
    ring.runAction(act::sequence({act::easeSineInOut(act::progressTo(1, percentage)), act::call(std::move(done))}));
}

} // namespace quillo
