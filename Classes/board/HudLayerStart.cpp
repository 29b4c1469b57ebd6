// From the building of a career puzzle until it is played: promotions, prompts and the shutter.

#include "board/HudLayer.h"

#include "board/LifeBarParentLayer.h"
#include "board/ShutterAnimation.h"
#include "challenge/RushGameScene.h"
#include "core/popup/PopUpManager.h"
#include "core/ui/Kit.h"
#include "engine/app/Director.h"
#include "menus/MenuScene.h"

namespace quillo {

namespace {

constexpr int PuzzlesBeforeChallengePromotion = 20;
constexpr int PuzzlesBeforeVersusPromotion = 40;
constexpr int PuzzlesPerInterstitial = 6;
constexpr int PuzzlesBeforeRatePrompt = 44;

/// True the first time only, on this installation or until someone clears the flag.
bool claimOnce(const char* flag)
{
    if (store().getBool(flag))
        return false;
    store().setBool(flag, true);
    store().flush();
    return true;
}

void showInterstitialOrRatePrompt()
{
    // Due at 6, 12, 18 puzzles and so on, but not at 0, and not on the first puzzle after the
    // menu. The flag is read here before it is cleared below, so coming from the menu holds back
    // one chance only.
    const bool interstitialDue = me_bAds && !store().getBool(key::CameFromMenu) &&
                                 me_iTotalPuzzlePlayed >= PuzzlesPerInterstitial &&
                                 me_iTotalPuzzlePlayed % PuzzlesPerInterstitial == 0;
    store().setBool(key::CameFromMenu, false);
    store().flush();

    if (interstitialDue) {
        host().ShowAdvertisement(AdvertisementType::Interstitial);
        postConversion("FullScreenAds", "OnGamePlay");
    } else if (store().getInt(key::RatedCount) > PuzzlesBeforeRatePrompt && claimOnce(key::RatePromptShown)) {
        // The claim is the last condition, so the one-time flag is not spent before RatedCount
        // passes 44. Once it is set, countPuzzle() stops raising that counter.
        askForRating(RateAppType::Automatic);
    }
}

/// The career's hidden gauge has counted as the first of a run, so the next one must be handed a full level.
void handOverFullGauge()
{
    store().setFloat(key::GaugeLevel, LifeBarParentLayer::Full);
    store().flush();
}

void LoadRushGame()
{
    // The level is stored before the new scene is made, so that it is in place whenever that scene
    // reads it.
    handOverFullGauge();
    director().replaceScene(make<RushGameScene>(), Transition::slideFromLeft(0.5));
}

void LoadMultiplayerGame()
{
    handOverFullGauge();
    auto menu = make<MenuScene>();
    menu->onMulriplayerButtonPressed();
    director().replaceScene(menu, Transition::slideFromLeft(0.5));
}

} // namespace

// Sets the puzzle up paused, with buttons off and the shutter closed. Usually resumeGame() opens
// it at once. If a promotion is scheduled, everything stays shut until the player accepts or
// declines.
void HudLayer::beginPuzzle()
{
    setGameState(eGameState::Paused);
    me_bIsShutter = true;
    setEnableUIButtons(false);
    m_pShutter->CloseShutter();

    // The first puzzle after the menu starts undisturbed.
    if (!claimOnce(key::CareerStarted)) {
        if (schedulePromotion())
            return;
        showInterstitialOrRatePrompt();
    }
    resumeGame();
}

bool HudLayer::schedulePromotion()
{
    const int finished = store().getInt(key::DeepLinkCount);
    // The claim stands behind the count, so a flag is not used up too early. With 21 puzzles
    // finished the challenge is promoted. With 41 and neither flag set the challenge still goes
    // first, and versus waits for a later puzzle.
    if (finished > PuzzlesBeforeChallengePromotion && claimOnce(key::PlayedRush))
        m_iPromotionMode = Promotion::Challenge;
    else if (finished > PuzzlesBeforeVersusPromotion && claimOnce(key::PlayedMultiplayer))
        m_iPromotionMode = Promotion::Versus;
    else
        return false;

    // Set a second before the popup exists. isPromotionOpen() therefore also looks at the popup's
    // type, and an answer that comes too soon is ignored.
    m_bPromotionPending = true;
    runAction(act::after(1, method(this, &HudLayer::addPromotionPopup)));
    return true;
}

void HudLayer::addPromotionPopup()
{
    // The mode is stored before the popup loads, so the popup can find it in the store.
    store().setInt(key::PromotedMode, static_cast<int>(m_iPromotionMode));
    store().flush();
    m_pPopUpManager->LoadPopUp(PopUpType::DeepLink);
}

bool HudLayer::isPromotionOpen() const
{
    return m_bPromotionPending && m_pPopUpManager->getPopUpType() == PopUpType::DeepLink &&
           !m_pPopUpManager->isClosing();
}

void HudLayer::navigateToPerticuilarMode()
{
    if (!isPromotionOpen())
        return;
    // Cleared before the popup starts to unload, so a second press, or a decline straight after,
    // fails isPromotionOpen() and does nothing.
    m_bPromotionPending = false;
    unloadPopUpAnd(1, true, m_iPromotionMode == Promotion::Challenge ? LoadRushGame : LoadMultiplayerGame);
}

void HudLayer::declinePromotion()
{
    if (!isPromotionOpen())
        return;
    m_bPromotionPending = false;
    UnloadPopUpAndResumeGamePlay(PopUpStage::SlideSeconds, true);
}

void HudLayer::resumeGame()
{
    // startGame() is handed over as the callback, so play and buttons wait for the shutter
    // animation instead of starting behind it.
    m_pShutter->doShutterAnimation(SHUTTER_OPEN, method(this, &HudLayer::startGame));
}

void HudLayer::startGame()
{
    m_pShutter->UpdateShutterMessage();
    setGameState(eGameState::Playing);
    setEnableUIButtons(true);
}

} // namespace quillo
