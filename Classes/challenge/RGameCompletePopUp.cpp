/*
 * Ends a challenge run and shows what it brought. The figures are copied into m_run first and the
 * session is then reset, so the scores, coins and times on screen come from the copy. A video,
 * asked for with the earn button, comes back through OnVideoAdsSucceed, which pays twice the run's
 * coins on top and redraws the sum.
 */
#include "challenge/RGameCompletePopUp.h"

#include "board/TimedModes.h"
#include "core/host/ShareScreen.h"
#include "core/ui/Kit.h"
#include "progress/AchievementManager.h"
#include "progress/SessionManager.h"
#include "progress/StatsManager.h"
#include "versus/MatchState.h"

namespace quillo {

namespace {

void postAnalytics()
{
    host().PostAnalyticsScreen("ChallengeGameOver");
    const std::pair<const char*, int> figures[] = {
        {"WordCompleted", session().getSolvedWordCount()},
        {"HintsUsed", session().getCollectedItemCount(COLLECTED_HINTS)},
        {"TimeUsed", static_cast<int>(session().getSessionPlayedTime())},
        {"SessionCompleted", me_iTotalSessionPlayed},
    };
    for (const auto& [action, value] : figures)
        host().PostAnalyticsEvents("Challenge", action, me_Language, value);
}

} // namespace

// closeBooks runs in the initialiser list, so m_run is filled before the build methods read it.
RGameCompletePopUp::RGameCompletePopUp(Callback onResult) : CoinPopUp(std::move(onResult)), m_run(closeBooks())
{
    routeVideoResults(Route::Events);

    addPanel(DesignCentre, 904);
    addHeader(928, translate("TimeUp"), "RushIcon.png");
    addCloseButton(928);
    buildScores();
    buildEarnings();
    buildTimes();
    buildTip();
    buildButtons();

    // A player who was still tapping letters must not dismiss the results unseen.
    setWaitingForHost(true);
    runAction(act::after(1, method(this, &RGameCompletePopUp::createVideoAdsNotification)));
}

RGameCompletePopUp::Run RGameCompletePopUp::closeBooks()
{
    closeSession();
    store().flush();

    const Run run{
        .score = session().getCollectedItemCount(COLLECTED_SCORE),
        .best = stats().getStatsObserver()->getRushLanguageStats(me_Language).bestScore,
        .coins = session().getCollectedItemCount(COLLECTED_COINS),
        .experience = session().getCollectedItemCount(COLLECTED_XP),
        .seconds = session().getSessionPlayedTime(),
        .shortestPuzzle = store().getInt(key::MinTime),
        .longestPuzzle = store().getInt(key::MaxTime),
    };
    // Still reads the session, so it has to come before the reset.
    postAnalytics();

    session().ResetSession();
    // MinTime and MaxTime are in the run by now, and the next run starts from fresh values.
    resetPuzzleTimes();
    return run;
}

int RGameCompletePopUp::getSelectedLanguageTag()
{
    const Language* language = currentLanguage();
    return language ? language->leaderboard : 0;
}

void RGameCompletePopUp::setEnableMenuItem(bool enable)
{
    m_pMenu->setEnabled(enable);
}

void RGameCompletePopUp::OnReplayButtonPressed()
{
    clearMatchPoints();
    host().PostAnalyticsEvents("Restart", "Used", "", 0);
    closeWith(result::Replay);
}

void RGameCompletePopUp::OnLeaderboardButtonPressed()
{
    // The host does not answer either request, so the buttons are off only long enough to swallow a double tap.
    setEnableMenuItem(false);
    runAction(act::after(0.25, [this] { setEnableMenuItem(true); }));

    playClickSound();
    // The same test chose the button's icon, so a new best is shared and another score opens the
    // leaderboard.
    if (m_run.isNewBest()) {
        host().PostAnalyticsEvents("Challenge", "Share", me_Language, 0);
        shareScreenShot(ShareType::Result);
    } else {
        host().ShowLeaderboard(getSelectedLanguageTag());
    }
}

void RGameCompletePopUp::createVideoAdsNotification()
{
    // The listener is in place before the wait ends, so a video the player asks for finds its
    // handler ready.
    listenForVideo(method(this, &RGameCompletePopUp::OnVideoAdsSucceed));
    setWaitingForHost(false);
}

void RGameCompletePopUp::OnEarnCoinButtonPressed()
{
    playClickSound();
    me_IsBack = false;
    requestVideo("OnChallengeComplete");
}

void RGameCompletePopUp::OnVideoAdsSucceed()
{
    setWaitingForHost(true); // Until the label shows the new sum.

    // With 30 coins earned the bonus is 60 and the label ends at 90, the X3 of the button.
    const int bonus = 2 * m_run.coins; // The run's own coins are banked already.
    logInfo("\n EarnCoin =%d \n", m_run.coins);
    m_run.coins += bonus;
    logInfo("\n EarnCoin =%d \n", m_run.coins);
    addCoinsAndNotify(bonus);
    achievements().post(AchievementEvent::CCoins, bonus);

    queueFlyUp({278, 570}, bonus); // It rises into the label.
    // The label waits half a second and shrinks for one more, so its text changes at 1.5 seconds,
    // while its scale is 0. The buttons come back half a second later, once it has grown again.
    m_coinsLabel->runAction(act::sequence({
        act::delay(0.5),
        act::easeElasticIn(act::scaleTo(1, 0)),
        act::call(method(this, &RGameCompletePopUp::UpdateCoinCount)),
        act::easeElasticOut(act::scaleTo(0.5, 1)),
        act::call([this] { setEnableMenuItem(true); }),
    }));
}

void RGameCompletePopUp::UpdateCoinCount()
{
    // The offer holds once: the button goes before the menu is enabled again.
    m_earnButton->setVisible(false);
    m_earnButton->setEnabled(false);
    me_bIsPopUpCanRemove = true;
    m_coinsLabel->setString(formatText("+%d", m_run.coins));
}

} // namespace quillo
