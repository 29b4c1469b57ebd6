/*
 * Ends a run or gives it a second chance. OnReviveOption either offers the revive or falls through
 * to OnGameOver, which copies the session's counts into a Takings and hands it to bank and then to
 * report. The order matters: bank may raise the level and add the reward to the Takings, and
 * report passes on the raised figure. The pop-up that follows is opened by the callback given to
 * the badge's ring.
 */
#include "board/GameLayer.h"
#include "board/LifeBarParentLayer.h"
#include "board/TimedModes.h"
#include "challenge/RGameCompletePopUp.h"
#include "challenge/RevivePopUp.h"
#include "challenge/RushClock.h"
#include "challenge/RushHudLayer.h"
#include "core/Counting.h"
#include "core/popup/PopUpType.h"
#include "core/ui/CoinCounter.h"
#include "core/ui/CoinFlyUp.h"
#include "core/ui/Kit.h"
#include "core/ui/PlayerBadge.h"
#include "engine/audio/Audio.h"
#include "engine/scene/ProgressTimer.h"
#include "progress/AchievementManager.h"
#include "progress/SessionManager.h"
#include "progress/StatsManager.h"

namespace quillo {

namespace {

/// Poor runs raise the stored count, and good ones bring it back down to three.
void countFalls(int runCoins)
{
    // A run of up to 5 coins adds one to the count; a richer one takes one off, but only above
    // three. From 4, a run of 12 coins gives 3 and another leaves it at 3, while a run of 2 coins
    // makes it 4 again. A count below three is not lifted by a good run.
    constexpr int PoorRunCoins = 5;
    constexpr int RestingFalls = 3;
    const int falls = store().getInt(key::PlayerFalls);
    if (runCoins <= PoorRunCoins)
        store().setInt(key::PlayerFalls, falls + 1);
    else if (falls > RestingFalls)
        store().setInt(key::PlayerFalls, falls - 1);
}

/// From the second session on, the challenge shows its first-play overlay no more.
void retireTutorial()
{
    if (me_iTotalSessionPlayed > 1) {
        // The live flag and its stored copy change together. The write goes out with the flush
        // that bank makes afterwards.
        me_bTutorialChallenge = false;
        store().setBool(key::TutorialChallenge, false);
    }
}

} // namespace

void RushHudLayer::OnReviveOption()
{
    // The offer needs both the session's flag and enough coins for the price; otherwise the run
    // ends at once.
    if (!session().IsRevive() || me_iCoinCount < RevivePrice) {
        OnGameOver();
        return;
    }
    // Cleared when the offer is made, not when it is accepted, so while the flag stays down the
    // next time-up leads straight to OnGameOver.
    session().setRevive(false);
    openPopUp(PopUpType::Revive, eGameState::Paused);
}

void RushHudLayer::revive()
{
    m_backDisabled = false;
    host().PostAnalyticsEvents("ReviveUsed", me_Language, "Challenge", 1);
    UpdateCoins();
    // The clock gets its extra seconds before the shutter starts to open, so they are there when
    // play resumes in startGame.
    m_clock->extend(RevivePopUp::BonusSeconds);
    store().setFloat(key::GaugeBonus, 1);
    m_pGameLayer->getLifeBarParentLayer()->setScaleAfterRevive();
    OpenShutterAndStartGame();
}

void RushHudLayer::OnGameOver()
{
    // Only the first call goes on. A second one would bank the same coins and experience again and
    // count another session.
    if (std::exchange(m_runEnded, true))
        return;

    setGameState(eGameState::Paused);
    audio().stopMusic();
    m_backDisabled = true;
    setClearButtonEnable(false);
    setEnableUIButtons(false);
    // Keeps a delayed step, such as the opening of the shutter, from running into the ended run.
    stopActionsByTag(PendingStepAction);
    recordPuzzleTime();

    Takings run{
        .score = session().getCollectedItemCount(COLLECTED_SCORE),
        .coins = session().getCollectedItemCount(COLLECTED_COINS),
        .experience = session().getCollectedItemCount(COLLECTED_XP),
        .hints = session().getCollectedItemCount(COLLECTED_HINTS),
    };
    // Judged before bank, because a level-up there adds its reward to run.coins, and the run would
    // look richer than its puzzles made it.
    countFalls(run.coins);
    bank(run);
    report(run);
}

void RushHudLayer::bank(Takings& run)
{
    ProgressTimer& ring = m_playerBadge->getLevelRing();
    addTo(me_iXPCount, run.experience);
    // The experience is added first, so this run's share counts towards the threshold, and
    // reaching it exactly is enough. A run without score gains no level, whatever the total. At
    // most one level is gained here per run.
    if (run.score > 0 && me_iXPCount >= StatsManager::getLevelThreshold(me_iLevelNumber)) {
        fillRing(ring, 100, [this] { LoadOtherPopUp(result::LevelUp); });
        raiseLevel(run);
    } else {
        fillRing(ring, StatsManager::getLevelProgressPercentage(), [this] { LoadOtherPopUp(RGameComplete); });
    }
    store().setInt(key::XPCount, me_iXPCount);
    countSession();
    retireTutorial();
    stats().UpdateRushStats(me_Language, 1, bestScore(), session().getSolvedWordCount(), run.hints,
                            session().getSessionPlayedTime());
    // The run, its session and its record go out in one flush, which the statistics document follows.
    addCoins(run.coins);
    UpdateCoins();

    // Includes the level-up reward, since raiseLevel has already added it to the run.
    m_pCoinCounter->flyUp(run.coins);
    doCountAddUpAnimation(*this, fromTop(ring.getPosition().x, 872), run.experience, " XP");
}

void RushHudLayer::raiseLevel(Takings& run)
{
    // Incremented before it is stored, so the live and the stored level agree: from 4, both become
    // 5.
    store().setInt(key::PlayerLevel, ++me_iLevelNumber);
    run.levelGained = true;
    // The reward goes into the Takings, from which bank pays the coins, and into the session's
    // count, so that the two stay equal. Adding it to the purse here as well would pay it twice.
    run.coins += LevelUpReward;
    session().UpdateCollectedItem(COLLECTED_COINS, LevelUpReward);
}

void RushHudLayer::report(const Takings& run) const
{
    // Runs after bank, so the saved document and the copy sent to the cloud both include this run.
    stats().SaveStats();
    host().SubmitScore(RGameCompletePopUp::getSelectedLanguageTag(), run.score);
    host().SaveDataToCloud(stats().getStatsData());

    if (run.levelGained)
        achievements().OnAchievementUpdate(AchievementEvent::XpLevel, 1);
    // A run without score does not count as a puzzle or a session here, but its time, coins and
    // hints are still reported.
    if (run.score > 0) {
        achievements().OnAchievementUpdate(AchievementEvent::Puzzle, 1);
        achievements().OnAchievementUpdate(AchievementEvent::Session, 1);
    }
    achievements().OnAchievementUpdate(AchievementEvent::Time, session().getSessionPlayedTime());
    achievements().OnAchievementUpdate(AchievementEvent::Coins, run.coins);
    achievements().OnAchievementUpdate(AchievementEvent::Hint, run.hints);
    achievements().OnAchievementUpdate(AchievementEvent::Language, StatsManager::getDifferentLanguagePlayedCount());
    // Comes last, when each of the updates above has been made.
    achievements().CheckAllAchievementsComplete();
}

} // namespace quillo
