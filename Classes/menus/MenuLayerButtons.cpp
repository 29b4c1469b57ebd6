// Where the menu's buttons, touches and the back key lead.

#include "board/GameScene.h"
#include "challenge/RushGameScene.h"
#include "challenge/SpecialGameScene.h"
#include "core/popup/PopUpManager.h"
#include "core/ui/Kit.h"
#include "core/ui/PlayerBadge.h"
#include "core/ui/TicketBadge.h"
#include "engine/app/Director.h"
#include "menus/MenuLayer.h"
#include "progress/SessionManager.h"
#include "versus/MultiPlayerBettingLayer.h"
#include "versus/MultiplayerGamescene.h"

#include <algorithm>

namespace quillo {

namespace {

// Flushed at once, so that the state does not wait for a later write to be put on record.
void storePlayerState(int state)
{
    store().setInt(key::PlayerState, state);
    store().flush();
}

} // namespace

// prepareSoloRun() has to come first: the scene is constructed in the argument of leaveFor(), and
// so starts from a session that has already been reset.
void MenuLayer::OnPlayButtonPressed()
{
    prepareSoloRun("Play", "GameStart", "Challenge");
    leaveFor(make<GameScene>());
}

void MenuLayer::OnChallengeButtonPressed()
{
    prepareSoloRun("Play", "GameStart", "Challenge");
    leaveFor(make<RushGameScene>());
}

void MenuLayer::OnMessageAdsButtonPressed()
{
    prepareSoloRun("GameplaySpecial", "GameStartSpecial", "Play");
    leaveFor(make<SpecialGameScene>());
}

// The steps that the three solo modes share before their scene is made. The arguments only choose
// what is reported to analytics.
void MenuLayer::prepareSoloRun(const std::string& screen, const std::string& category, const std::string& label)
{
    PlayTransitionSound();
    setEnableNativeAds(false);
    host().PostAnalyticsScreen(screen);
    host().PostAnalyticsEvents(category, me_Language, label, 1);
    session().setShutterMessageType(SHUTTER_TITLE);
    session().ResetSession();
}

void MenuLayer::leaveFor(Ref<Scene> scene)
{
    // From here on isCovered() is true, so a delayed step that fires during the half-second slide
    // can neither enable the buttons nor bring the banner back.
    m_bIsLeaving = true;
    director().replaceScene(std::move(scene), Transition::slideFromLeft(0.5));
}

void MenuLayer::OnMultiPlayerButtonPressed()
{
    PlayTransitionSound();
    // Checked before any state changes: an offline player gets the toast, and the banner, the
    // buttons and the stored state stay as they were.
    if (!host().isInternetConnected()) {
        host().ShowToastMessage(translate("CheckingInternet"));
        return;
    }
    setEnableNativeAds(false);
    storePlayerState(key::InVersus);
    setEnableUIButtons(false);
    // While this pointer is set, touches and the back key go to the lobby instead of the pop-up
    // manager, and isCovered() is true.
    m_pBettingLayer = addChild(make<MultiPlayerBettingLayer>(this), {.z = 5});
}

void MenuLayer::removeMatchLayer(bool startMatch)
{
    // The member is cleared before the lobby is detached, so nothing can reach it through the
    // pointer during the removal. If no lobby is open, only this step is skipped.
    if (m_pBettingLayer)
        std::exchange(m_pBettingLayer, nullptr)->removeFromParent();
    // A match leaves the buttons off and the stored state at InVersus. Only the way back to the
    // menu, below, undoes what OnMultiPlayerButtonPressed() has set: state, banner and buttons.
    if (startMatch) {
        loadMultiPlayerGame();
        return;
    }
    storePlayerState(key::OnMenu);
    setEnableNativeAds(true);
    setEnableUIButtons(true);
}

void MenuLayer::loadMultiPlayerGame()
{
    // The stake is read from the store and becomes part of the event's label: a fee of 100 gives
    // "Session_Start_Bet_100".
    const int fee = store().getInt(key::BetEntryFee);
    host().PostAnalyticsEvents("Multiplayer", me_Language, "Session_Start_Bet_" + std::to_string(fee), 0);
    setEnableNativeAds(false);
    session().ResetSession();
    leaveFor(make<MultiplayerGamescene>());
}

void MenuLayer::checkOptionsForEarnCoins()
{
    m_pPopUpManager->CheckOptionForEarnCoins();
}

void MenuLayer::OnProfileButtonPressed()
{
    playClickSound();
    // The condition groups as (not signed in and reminder on): a player who is signed in, or whose
    // reminder is off, gets the profile.
    openPopUp(!host().isPlayServicesLoggedIn() && me_bRemindSignIn ? PopUpType::SignIn : PopUpType::Profile);
}

void MenuLayer::OnBuyCoinsButtonPressed()
{
    playClickSound();
    openPopUp(PopUpType::BuyCoins);
}

void MenuLayer::OnFreeCoinsButtonPressed()
{
    // Cleared again by UpdateMenuData(), whichever pop-up is closing by then.
    m_bIsPollingPaused = true;
    playClickSound();
    openPopUp(PopUpType::FreeCoins);
}

void MenuLayer::OnSettingsButtonPressed()
{
    playClickSound();
    openPopUp(PopUpType::Settings);
}

void MenuLayer::OnLanguageButtonPressed()
{
    playClickSound();
    openPopUp(PopUpType::Language);
}

void MenuLayer::OnLeaderBoardButtonPressed()
{
    // The host does not say when its screen has closed: the pause only swallows a double tap.
    setEnableUIButtons(false);
    // The check is made when the quarter second is over, not now, so a pop-up that has opened in
    // between keeps the buttons off.
    runAction(act::after(0.25, method(this, &MenuLayer::enableButtonsUnlessCovered)));
    playClickSound();
    host().ShowLeaderboard(CareerLeaderboard);
}

void MenuLayer::openPopUp(PopUpType type)
{
    // Nothing here turns the buttons on again; that takes a later setEnableUIButtons(true).
    setEnableUIButtons(false);
    m_pPopUpManager->LoadPopUp(type);
}

void MenuLayer::LoadOtherPopUpWithDelay(float delay, std::string_view name)
{
    // The name is copied into the step, because the view's text may be gone by the time the delay
    // has passed.
    runAction(act::after(delay, [this, name = std::string(name)] { LoadOtherPopUp(name); }));
}

void MenuLayer::LoadOtherPopUp(std::string_view name)
{
    using enum PopUpType;
    // Only these types open by name. Others, such as Settings or BuyCoins, have buttons of their
    // own and count here as nothing to open.
    static constexpr PopUpType OpenedByName[] = {Credits,    Language,  FreeCoins,  MiniRoll,
                                                 MorePuzzle, SavedGame, DailyBonus, Profile};

    const PopUpType type = popUpTypeNamed(name);
    if (std::ranges::count(OpenedByName, type) == 0) {
        // The pop-up that asked for it has left the menu off for what was to follow.
        enableButtonsUnlessCovered();
        showBannerUnlessCovered();
        return;
    }
    if (type == DailyBonus)
        m_bTouchOn = false;
    openPopUp(type);
}

void MenuLayer::UpdateMenuData()
{
    m_bIsPollingPaused = false;
    // Reads the type from the manager, so this must run while the manager still reports the pop-up
    // that is closing.
    switch (m_pPopUpManager->getPopUpType()) {
    case PopUpType::DailyBonus:
    case PopUpType::FreeCoins:
    case PopUpType::MiniRoll: CheckForFreeCoinAnimation(); break;
    case PopUpType::Language:
        showTranslatedTexts();
        host().UpdateNotificationText();
        break;
    case PopUpType::Profile: m_pPlayerBadge->refreshProfile(); break;
    default: break;
    }
}

void MenuLayer::CheckForFreeCoinAnimation()
{
    m_pFreeCoinsBadge->UpdateTicketCount(freeCoinTickets());
}

void MenuLayer::setEnableUIButtons(bool enable)
{
    // Reaches only what the layout code has put into m_buttons. Touches and the back key still
    // arrive at the handlers below.
    for (MenuItem* button : m_buttons)
        button->setEnabled(enable);
}

void MenuLayer::setEnableNativeAds(bool enable)
{
    if (enable)
        host().ShowBanner(MenuBanner);
    else
        host().HideBanner();
}

bool MenuLayer::isCovered() const
{
    return m_pPopUpManager->isBusy() || m_pBettingLayer || m_bIsLeaving;
}

void MenuLayer::enableButtonsUnlessCovered()
{
    if (!isCovered())
        setEnableUIButtons(true);
}

void MenuLayer::showBannerUnlessCovered()
{
    if (!isCovered())
        setEnableNativeAds(true);
}

bool MenuLayer::onTouchBegan(const Touch& touch)
{
    const Vec2 point = toNodeSpace(touch.location);
    // The lobby's answer is final, even if it is false: the pop-up manager is not asked as well.
    if (m_pBettingLayer)
        return m_pBettingLayer->OnTouchBegan(point);
    // Until a language has been chosen the manager does not see the touch at all, and the layer
    // does not claim it.
    return store().getBool(key::LanguageChosen) && m_pPopUpManager->OnTouchBegan(point);
}

void MenuLayer::onKeyReleased(Key key)
{
    // The back key counts only while me_IsBack is set and once a language has been chosen. Without
    // a lobby it goes to the manager even if no pop-up is open.
    if (key != Key::Back || !me_IsBack || !store().getBool(key::LanguageChosen))
        return;
    if (m_pBettingLayer)
        m_pBettingLayer->OnKeyButtonPressed();
    else
        m_pPopUpManager->OnKeyButtonPressed();
}

} // namespace quillo
