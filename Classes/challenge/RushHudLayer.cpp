/*
 * Runs one puzzle of a challenge from its start to the next scene. After a second startGame sets
 * m_clockRunning; from then on each frame drains the life gauge, and each full second ticks the
 * clock and checks the gauge. An empty gauge pauses the game and leads to the revive option, while
 * a solve banks its reward and time and replaces the scene. The next scene builds a new display,
 * so whatever must carry over has to be in the session or the store by then.
 */
#include "challenge/RushHudLayer.h"

#include "board/GameLayer.h"
#include "board/HintButton.h"
#include "board/LevelManager.h"
#include "board/LifeBarParentLayer.h"
#include "challenge/RevivePopUp.h"
#include "challenge/RushClock.h"
#include "challenge/RushGameScene.h"
#include "core/popup/PopUpManager.h"
#include "core/ui/CoinFlyUp.h"
#include "core/ui/Kit.h"
#include "core/ui/PlayerBadge.h"
#include "engine/app/Director.h"
#include "progress/AchievementManager.h"
#include "progress/SessionManager.h"
#include "progress/StatsManager.h"

#include <algorithm>

namespace quillo {

namespace {

struct SolveReward {
    int score = 0;
    int coins = 0;
    int experience = 0;
};

constexpr SolveReward PlainSolve{3, 2, 2};
constexpr SolveReward PerfectSolve{5, 3, 3};
// A perfect solve has to keep both limits: 6 attempts with 1 hint earn 5, 3 and 3, while 7
// attempts or 2 hints earn 3, 2 and 2.
constexpr int MostPerfectAttempts = 6;
constexpr int MostPerfectHints = 1;
constexpr float SolveBonusSeconds = 2;
constexpr float ScoreX = 82;

int runScore()
{
    return session().getCollectedItemCount(COLLECTED_SCORE);
}

/// Stores the frame rate, once in each launch.
void measureFrameRate(float dt)
{
    if (store().getBool(key::FrameRateMeasured))
        return;
    store().setBool(key::FrameRateMeasured, true);
    store().setFloat(key::FrameRate, 1 / dt);
}

} // namespace

RushHudLayer::RushHudLayer()
{
    routePromotionResults(Route::Polled);
    host().HideBanner();

    const Placement topCentre{.at = fromTop(384, 968), .scale = upright(), .z = 1};
    addChild(makeTopBar(), {.z = 1});
    m_playerBadge =
        addChild(make<PlayerBadge>(me_ProfileName, StatsManager::getLevelProgressPercentage(), nullptr), {.z = 1});
    m_clock = addChild(make<RushClock>(), topCentre);
    m_pHintButton = m_menu->addChild(make<HintButton>(method(this, &RushHudLayer::OnHintButtonPressed)), topCentre);
    m_scoreLabel = addScoreColumn(ScoreX, translate("Score"), runScore());
    addScoreColumn(DesignSize.width - ScoreX, translate("Best") + " " + translate("Score"), bestScore());
    finishScreen(eScreenType::Rush);

    // The display is built anew for each puzzle, so the session keeps the flag that tells a run's
    // first puzzle from the later ones.
    if (!session().IsSessionStart()) {
        session().setSessionStart(true);
        // What the end of a run sends back to zero starts there too: a run that never ended counts for nothing.
        achievements().resetGoalsUndoneBy(AchievementEvent::Session);
    }
    runAction(act::after(1, method(this, &RushHudLayer::startGame)));
}

Label* RushHudLayer::addScoreColumn(float x, std::string_view title, int value)
{
    constexpr float Width = 136;
    addChild(systemLabel(title, {.size = 25, .fit = {Width, 40}}), {.at = fromTop(x, 875), .scale = upright()});
    return addChild(trueTypeLabel(std::to_string(value), {.size = 60, .fit = {Width, 0}}),
                    {.at = fromTop(x, 810), .scale = upright()});
}

int RushHudLayer::bestScore()
{
    // The stored best may not include the run in progress, so the higher of the two is shown.
    return std::max(stats().getStatsObserver()->getRushLanguageStats(me_Language).bestScore, runScore());
}

void RushHudLayer::startGame()
{
    SideModeHud::startGame();
    m_clockRunning = true;
    PlayTickSound(ClockSoundType::Normal);
}

void RushHudLayer::OnUpdateFrame(float dt)
{
    // Only the clock depends on the flag: the back window, the revive offer and the promotion poll
    // go on while it is stopped.
    if (m_clockRunning)
        runClock(dt);
    m_backWindow.advance(dt);
    // The answer to the revive's video comes with play resumed.
    onupdateForRevive(dt);
    pollPromotionResult();
}

void RushHudLayer::onupdateForRevive(float dt)
{
    // The cast gives null when no pop-up or another kind is up, and then nothing is ticked.
    if (auto* offer = dynamic_cast<RevivePopUp*>(m_pPopUpManager->getPopUp()))
        offer->OnUpdateFrame(dt);
}

void RushHudLayer::runClock(float dt)
{
    m_pGameLayer->getLifeBarParentLayer()->Lifeupdate(dt);
    measureFrameRate(dt);
    if (m_secondTicker.advance(dt))
        setTimer();
}

void RushHudLayer::setTimer()
{
    m_clock->tick();

    const float fill = m_pGameLayer->getLifeBarParentLayer()->getSpritefill();
    if (fill <= 0) {
        m_backDisabled = true;
        // The ticking is stopped before the effect starts, or the effect would be cut off too.
        stopAllSounds();
        // This also stops the clock, so setTimer does not run again and make the offer twice.
        OnGamePause(method(this, &RushHudLayer::OnReviveOption));
        playEffect(sound::WrongAnswer);
    } else if (fill <= LifeBarParentLayer::Low) {
        PlayTickSound(ClockSoundType::Fast);
    }
}

void RushHudLayer::stopClock()
{
    m_clockRunning = false;
    m_clock->halt();
}

void RushHudLayer::OnGamePause(Callback onClosed)
{
    stopClock();
    SideModeHud::OnGamePause(std::move(onClosed));
}

void RushHudLayer::OnAnswerCompleted()
{
    logInfo("\n********ON ANSWER COMPLETED**********\n");
    // Stopped first, so the gauge cannot run out once the answer is in.
    stopClock();
    setGameState(eGameState::Paused);
    setClearButtonEnable(false);
    setEnableUIButtons(false);
    recordPuzzleTime();
    stopAllSounds();
    playEffect(sound::RightAnswer);

    const int attempts = m_pGameLayer->getLevelManager()->getAttemptsCount();
    logInfo("\n m_iAttemptsCount ==%d\n", attempts);
    const SolveReward reward =
        attempts <= MostPerfectAttempts && m_hintsUsed <= MostPerfectHints ? PerfectSolve : PlainSolve;

    // Counts of 0, 3 and 6 get the message, and 1, 2 and 4 the title.
    session().setShutterMessageType(session().getLevelPlayedCount() % 3 == 0 ? SHUTTER_MESSAGE : SHUTTER_TITLE);
    // The score is passed as the new total, the coins and experience below as the reward alone.
    session().UpdateCollectedItem(COLLECTED_SCORE, runScore() + reward.score);
    session().UpdateCollectedItem(COLLECTED_COINS, reward.coins);
    session().UpdateCollectedItem(COLLECTED_XP, reward.experience);
    session().countSolvedWord();
    m_clock->addBonus(SolveBonusSeconds);
    // The gauge's bonus is kept as a share of a full gauge, unlike the clock's, which is in
    // seconds.
    store().setFloat(key::GaugeBonus, SolveBonusSeconds / LifeBarParentLayer::SecondsToEmpty);

    achievements().post(AchievementEvent::Word, 1);

    doCountAddUpAnimation(*this, fromTop(ScoreX, 758), reward.score, "", m_scoreLabel);
    m_scoreLabel->setString(std::to_string(runScore()));
    LoadNextPuzzle();
}

void RushHudLayer::recordPuzzleTime() const
{
    setMxAndMinTime();
    recordTimePlayed(m_secondTicker.getPlayedTime());
}

void RushHudLayer::setMxAndMinTime() const
{
    const int seconds = wholeSeconds(m_secondTicker.getPlayedTime());
    store().setInt(key::MaxTime, std::max(store().getInt(key::MaxTime), seconds));
    // With 12 and 30 seconds stored, a puzzle of 9 makes the shortest 9 and leaves the longest at
    // 30.
    store().setInt(key::MinTime, std::min(store().getInt(key::MinTime), seconds));
    store().flush();
}

void RushHudLayer::LoadNextPuzzle()
{
    // The solve's "Word" has been saved with its post.
    runAction(act::after(0.8, method(this, &RushHudLayer::OnWordCompleted)));
}

void RushHudLayer::OnWordCompleted()
{
    // The new scene's clock reads the session as it is built, so addBonus must have saved the time
    // before this.
    director().replaceScene(make<RushGameScene>());
}

} // namespace quillo
