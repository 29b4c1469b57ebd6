// What the menu does on entry, and with the host's answers.

#include "menus/MenuLayer.h"

#include "board/TimedModes.h"
#include "core/host/ShareScreen.h"
#include "core/popup/PopUpManager.h"
#include "core/ui/CoinCounter.h"
#include "core/ui/Kit.h"
#include "core/ui/PlayerBadge.h"
#include "core/ui/SavingNotice.h"
#include "engine/app/Director.h"
#include "menus/MenuSplash.h"
#include "progress/SessionManager.h"
#include "progress/StatsManager.h"
#include "progress/StatsObserver.h"
#include "versus/MatchState.h"

namespace quillo {

namespace {

constexpr int SessionsPerRatePrompt = 6;
constexpr int PuzzlesBeforeSignInNudge = 5;

/// Forgets what the last game left behind for its next board.
void resetSessionKeys()
{
    // These writes are not flushed here; the flush at the end of the constructor takes them along.
    clearMatchPoints();
    resetPuzzleTimes();
    store().setInt(key::HintsUsed, 0);
    store().setInt("LifeReductionFactor", 0);
    store().setBool(key::GaugeStarted, false);
    store().setBool(key::CameFromMenu, true);
    store().setBool(key::CareerStarted, false);
    store().setInt(key::PlayerState, key::OnMenu);
}

void resetSharedState()
{
    me_IsBack = true;
    me_eGameMode = GAME_NONE;
    me_bIsShutter = false;
    routeOfferResults(Route::Polled);
    routeVideoResults(Route::Events);
    // Promotion answers must be polled, because OnUpdateFrame looks for them in the shared flags.
    routePromotionResults(Route::Polled);
    loadProfileName();
    // All the levels are loaded before noteLanguageLevel runs, so that it does not work from those
    // of an earlier visit.
    for (const Language& language : Languages)
        *language.level = store().getInt(language.levelKey());
    noteLanguageLevel();
}

void promptAfterSession()
{
    // True at 6, 12, 18 and so on, and also at 0. The rating prompt then takes the place of the
    // full-screen ad, so a player does not get both at once.
    if (me_iTotalSessionPlayed % SessionsPerRatePrompt == 0) {
        me_bShowAds = false;
        askForRating(RateAppType::Automatic);
    } else if (me_bAds) {
        me_bShowAds = false;
        postConversion("FullScreenAd", "OnHome");
        host().ShowAdvertisement(AdvertisementType::Interstitial);
    }
}

/// Being seen signed in arms the nudge below, for a player who signs out again.
void noteSignIn()
{
    if (host().isPlayServicesLoggedIn())
        store().setBool(key::FirstTimeSignIn, false);
}

void nudgeToSignIn()
{
    // A true flag means that the nudge is spent, and noteSignIn makes it available again. The
    // count must be exactly 5: a player who is not on the menu at that count is not nudged at 6.
    if (store().getBool(key::FirstTimeSignIn) || me_iTotalPuzzlePlayed != PuzzlesBeforeSignInNudge)
        return;
    store().setBool(key::FirstTimeSignIn, true);
    // Flushed before the sign-in is requested, so that the nudge is not repeated if the game ends
    // during it.
    store().flush();
    if (!host().isPlayServicesLoggedIn())
        host().PlayServicesLogIn();
}

} // namespace

MenuLayer::MenuLayer()
{
    resetSessionKeys();
    showInterstitialIfDue();
    resetSharedState();
    // Checked ahead of the entry paths below, as enterFromSplash chooses its pop-up by this flag.
    if (!me_bDailyBonusAvailable)
        StatsObserver::CheckDailyBonusAvailability();
    noteSignIn();
    host().PostAnalyticsScreen("Home");

    schedule(method(this, &MenuLayer::OnUpdateFrame));
    setTouchEnabled(true);
    setKeyEnabled(true);

    addChild(makeBackground(palette::Rose, palette::Plum, session().getPatternTextureName()));
    buildTitleBar();
    buildTopBar();
    buildModeColumn();
    showTranslatedTexts();
    // Created before the entry paths, because enterFromSplash may open a pop-up straight away.
    m_pPopUpManager = addChild(make<PopUpManager>(*this, eScreenType::Menu), {.z = 3});

    if (takeFlag(me_bSplash))
        enterFromSplash();
    else
        enterFromGame();
    // Covers what the entry path has just stored too, such as FirstMenuShown.
    store().flush();
}

// At most one pop-up is chosen here: the language picker goes before the daily bonus, and the
// bonus before the mini roll. With none of them due, the menu flies in.
void MenuLayer::enterFromSplash()
{
    m_pMenuSplash = addChild(make<MenuSplash>(method(this, &MenuLayer::ShowMenuLayer)), {.z = 3});

    // The back key is dead until a language has been chosen, so a player who quit at the picker must meet it again.
    if (!store().getBool(key::FirstMenuShown) || !store().getBool(key::LanguageChosen)) {
        store().setBool(key::FirstMenuShown, true);
        m_bTouchOn = false;
        me_bTutorialClue = false;
        openAfterTheNotice(PopUpType::Language);
    } else if (me_bDailyBonusAvailable) {
        m_bTouchOn = false;
        openAfterTheNotice(PopUpType::DailyBonus);
    } else if (me_iMiniRollCount > 0) {
        m_bIsScreenShotRequired = true;
        openAfterTheNotice(PopUpType::MiniRoll);
    } else {
        flyIn();
    }
}

void MenuLayer::openAfterTheNotice(PopUpType type)
{
    // A notice that the game cannot save comes first: it would stand over the pop-up's buttons.
    if (SavingNotice::get().isDue())
        m_waitingPopUp = type;
    else
        openPopUp(type);
}

void MenuLayer::enterFromGame()
{
    if (me_bShowAds)
        promptAfterSession();
    // An achievement waiting to be shared takes the place of the banner; only one of the two is
    // scheduled.
    if (me_bShareAchievement)
        runAction(act::after(0.6, method(this, &MenuLayer::OnAchievementShare)));
    else
        runAction(act::after(0.4, method(this, &MenuLayer::showBannerUnlessCovered)));
}

void MenuLayer::ShowMenuLayer()
{
    // The member is cleared as the splash is removed, so no dangling pointer stays behind. There
    // must be a splash when this runs: a second call would go through a null pointer.
    std::exchange(m_pMenuSplash, nullptr)->removeFromParent();
    // Comes before the early returns, so that the notice is allowed on all paths. A pop-up held
    // back by openAfterTheNotice waits until the notice is no longer due.
    tellThatProgressIsNotSaved();
    if (me_bTutorialClue) {
        m_bTouchOn = false;
        return;
    }
    // With a roll or a bonus still due, the banner, the screen capture, the enabling of the
    // buttons and the sign-in nudge are all left out.
    if (me_iMiniRollCount > 0 || me_bDailyBonusAvailable)
        return;

    showBannerUnlessCovered();
    CaptureScreen();
    runAction(act::after(0.8, method(this, &MenuLayer::enableButtonsUnlessCovered)));
    nudgeToSignIn();
}

void MenuLayer::tellThatProgressIsNotSaved()
{
    SavingNotice::get().allow();
}

void MenuLayer::OnAchievementShare()
{
    // Both conditions are tested now, not when the call was scheduled, since a pop-up may have
    // opened or the flag changed in the 0.6 seconds between.
    if (!isCovered() && me_bShareAchievement)
        openPopUp(PopUpType::Achievement);
}

void MenuLayer::CaptureScreen()
{
    director().captureScreen(ScreenshotFile, *this, method(this, &MenuLayer::afterCaptureScreenShot));
}

void MenuLayer::afterCaptureScreenShot(bool succeeded, const std::string& path)
{
    if (succeeded)
        logInfo("Capture Screen Succeeded %s", path.c_str());
    else
        logInfo("Capture Screen Failed");
}

void MenuLayer::OnUpdateFrame()
{
    // Stands before the pause check, so a pop-up that is held back can open even while polling is
    // paused. The exchange empties the slot, so it opens once and not on every frame.
    if (m_waitingPopUp != PopUpType::None && !SavingNotice::get().isDue())
        openPopUp(std::exchange(m_waitingPopUp, PopUpType::None));
    if (m_bIsPollingPaused)
        return;
    // While no promotion is being earned, its answer flags are left untouched.
    if (me_bIsPromotionOfferEarn) {
        if (takeFlag(me_bPromotionOfferEarnSucceed))
            OnPromotionOfferSucceed();
        if (takeFlag(me_bPromotionOfferEarnFailed))
            OnPromotionOfferFailed();
    }
    // The menu asks for no video of its own: an answer that outlived its pop-up pays nothing.
    if (me_bIsVideoAds && (me_bVideoAdsSucceed || me_bVideoAdsFailed))
        routeVideoResults(Route::Events);
}

void MenuLayer::OnPromotionOfferSucceed()
{
    const int coins = host().m_iEarnedCoins;
    // The coins are added before the counter is refreshed, so it shows the new total while the
    // earned amount flies up.
    addCoins(coins);
    UpdateCoins();
    m_pCoinCounter->flyUp(coins);
    enableButtonsUnlessCovered();
}

void MenuLayer::OnPromotionOfferFailed()
{
    enableButtonsUnlessCovered();
}

void MenuLayer::CreateUpdateCoinEvent()
{
    // The exchange returns the old value, so only the first call subscribes. A second listener
    // would run UpdateCoins twice for one event.
    if (!std::exchange(m_bIsUpdateCoinEvent, true))
        listen(event::UpdateCoins, method(this, &MenuLayer::UpdateCoins));
}

void MenuLayer::UpdateCoins()
{
    m_pCoinCounter->refresh();
    // A cloud restore brings the level with the coins.
    m_pPlayerBadge->refreshLevel(StatsManager::getLevelProgressPercentage());
}

} // namespace quillo
