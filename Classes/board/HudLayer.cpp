// The career display's life, its buttons and its pop-ups.

#include "board/HudLayer.h"

#include "board/GameLayer.h"
#include "board/ShutterAnimation.h"
#include "board/TutorialManager.h"
#include "core/host/ShareScreen.h"
#include "core/popup/PopUpManager.h"
#include "core/ui/CoinCounter.h"
#include "core/ui/Kit.h"
#include "core/ui/PlayerBadge.h"
#include "engine/app/Director.h"
#include "menus/MenuScene.h"

#include <algorithm>

namespace quillo {

namespace {

// What a result name may open. LoadOtherPopUp ignores a type outside this list, such as SignIn,
// even if a name leads to it.
constexpr std::array PopUpsByName{
    PopUpType::BuyCoins, PopUpType::Credits,   PopUpType::FreeCoins, PopUpType::Language,   PopUpType::LevelUp,
    PopUpType::MiniRoll, PopUpType::SavedGame, PopUpType::Settings,  PopUpType::DailyBonus, PopUpType::Profile,
};

void noteFirstSignIn()
{
    // The flag is cleared by the first display that finds the player signed in; later ones leave
    // at this check.
    if (!host().isPlayServicesLoggedIn() || !store().getBool(key::FirstTimeSignIn))
        return;
    store().setBool(key::FirstTimeSignIn, false);
    store().flush();
}

} // namespace

HudLayer::HudLayer() : m_sStartLanguage(me_Language), m_iHintsUsed(store().getInt(key::HintsUsed))
{
    routeOfferResults(Route::Polled);
    routeVideoResults(Route::Polled);
    routePromotionResults(Route::Polled);
    host().HideBanner();
    noteFirstSignIn();
    setKeyEnabled(true);

    m_pShutter = addChild(make<ShutterAnimation>(), {.z = 1});
    m_pShutter->UpdateShutterMessage();
    buildTopBar();
    buildHintAndSkip();
    buildHiddenButtons();
    // Lies over the shutter, which has z 1.
    m_pPopUpManager = addChild(make<PopUpManager>(*this, eScreenType::Career), {.z = 3});

    beginPuzzle();
}

HudLayer::~HudLayer() = default;

// Needs the board, which is linked after construction, so nothing that the constructor runs may
// call this.
LevelManager& HudLayer::level() const
{
    return *m_pGameLayer->getLevelManager();
}

void HudLayer::OnTouchBegan(Vec2 point)
{
    // Tested directly, since getTutorialManager() would make a manager at the first touch.
    if (m_pTutorialManager)
        m_pTutorialManager->OnTouchBegan();
    m_pPopUpManager->OnTouchBegan(point);
}

void HudLayer::OnTouchMoved(Vec2 point)
{
    m_pPopUpManager->OnTouchMoved(point);
}

void HudLayer::OnTouchEnded(Vec2 point)
{
    m_pPopUpManager->OnTouchEnded(point);
}

void HudLayer::OnTouchCancelled(Vec2 point)
{
    // A cancelled touch ends like a lifted finger, so that the pop-ups are not left in the middle
    // of a drag.
    OnTouchEnded(point);
}

void HudLayer::onKeyReleased(Key key)
{
    // Leaving in the middle of a skip would lose what was paid for it.
    if (key != Key::Back || isSkipping())
        return;
    // While a promotion is pending, the key can do no more than decline it, and that not before
    // the pop-ups are at rest; until then the press is dropped.
    if (!m_bPromotionPending)
        m_pPopUpManager->OnKeyButtonPressed();
    else if (m_pPopUpManager->isAtRest())
        declinePromotion();
}

void HudLayer::setEnableUIButtons(bool on)
{
    m_pPlayerBadge->getButton().setEnabled(on);
    m_pMenu->setEnabled(on);
}

void HudLayer::OnProfileButtonPressed()
{
    if (isSkipping())
        return;
    playClickSound();
    openPopUp(me_bRemindSignIn && !host().isPlayServicesLoggedIn() ? PopUpType::SignIn : PopUpType::Profile);
}

void HudLayer::OnBackButtonPressed()
{
    PlayTransitionSound();
    me_bIsShutter = false;
    // The old board still ticks while its scene slides out. Paused, it no longer steps the level
    // or hands touches to the tiles.
    setGameState(eGameState::Paused);
    director().replaceScene(make<MenuScene>(), Transition::slideFromLeft(0.5));
}

void HudLayer::OnFreeCoinButtonPressed()
{
    playClickSound();
    openPopUp(PopUpType::FreeCoins);
}

void HudLayer::OnShareButtonPressed()
{
    setEnableUIButtons(false);
    m_bReenableDue = true;
    playClickSound();
    host().PostAnalyticsEvents("Share", me_Language, me_LanguageLevel, 0);
    shareScreenShot(ShareType::AskHelp);
}

void HudLayer::OnClearButtonPressed()
{
    playClickSound();
    setClearButtonEnable(false);
}

void HudLayer::OnAddCoinButtonPressed()
{
    playClickSound();
    openPopUp(PopUpType::BuyCoins);
}

void HudLayer::OnMenuButtonPressed()
{
    setEnableUIButtons(false);
    m_pPopUpManager->OnKeyButtonPressed();
}

void HudLayer::openPopUp(PopUpType type)
{
    // The buttons go off before the pop-up loads, so that a second press cannot open another one
    // over it.
    setEnableUIButtons(false);
    setGameStateUnlessAnswered(eGameState::Paused);
    m_pPopUpManager->LoadPopUp(type);
}

void HudLayer::LoadOtherPopUp(std::string_view name)
{
    const PopUpType type = popUpTypeNamed(name);
    // These two names lead to the host's own screens, so they are handled before the list is
    // searched. The buttons and the game state stay as they are.
    if (name == result::Inbox)
        host().ShowInbox();
    else if (name == result::Leaderboard)
        host().ShowLeaderboard(CareerLeaderboard);
    else if (std::ranges::find(PopUpsByName, type) != PopUpsByName.end())
        openPopUp(type);
}

void HudLayer::UnloadPopUpAndGoBackToMainMenu(float delay, bool slide)
{
    unloadPopUpAnd(delay, slide, method(this, &HudLayer::OnBackButtonPressed));
}

void HudLayer::UnloadPopUpAndResumeGamePlay(float delay, bool slide)
{
    unloadPopUpAnd(delay, slide, method(this, &HudLayer::resumeGame));
}

void HudLayer::unloadPopUpAnd(float delay, bool slide, Callback next)
{
    if (slide)
        m_pPopUpManager->PopUpTransitionAnimation(PopUpTransitionType::Out);
    // The delay counts from this call, not from the end of the slide: with 0.5, the next step
    // comes half a second later whether or not the pop-up slides. A caller that wants the whole
    // slide seen has to allow for its length.
    runAction(act::after(delay, std::move(next)));
}

void HudLayer::UpdateGameData()
{
    // The pop-up's type tells what may have changed, so this must run while that pop-up is still
    // the manager's current one.
    switch (m_pPopUpManager->getPopUpType()) {
    case PopUpType::DailyBonus:
    case PopUpType::FreeCoins:
    case PopUpType::MiniRoll: CheckForFreeCoinAnimation(); break;
    case PopUpType::Profile: m_pPlayerBadge->refreshProfile(); break;
    default: break;
    }
}

bool HudLayer::IsOtherLanguageSelected() const
{
    // Compares with the language at the start of this puzzle, so switching away and back counts as
    // no change.
    return me_Language != m_sStartLanguage;
}

TutorialManager* HudLayer::getTutorialManager()
{
    if (!m_pTutorialManager)
        m_pTutorialManager = std::make_unique<TutorialManager>(*this);
    return m_pTutorialManager.get();
}

void HudLayer::setTutorial(bool on)
{
    // One value goes to all three, so switching a tutorial off also stops the cues and the skip
    // offer, which are on by default.
    m_bTutorial = m_bCuesOn = m_bSkipOfferDue = on;
}

} // namespace quillo
