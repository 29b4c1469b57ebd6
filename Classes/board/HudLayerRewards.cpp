// The end of a career puzzle: what it earned, the level-up, and the way to the next.

#include "board/HudLayer.h"

#include "board/GameLayer.h"
#include "board/LevelManager.h"
#include "board/ShutterAnimation.h"
#include "core/Counting.h"
#include "core/popup/ResultNames.h"
#include "core/ui/CoinCounter.h"
#include "core/ui/Kit.h"
#include "core/ui/PlayerBadge.h"
#include "engine/scene/ProgressTimer.h"
#include "progress/AchievementManager.h"
#include "progress/SessionManager.h"
#include "progress/StatsManager.h"

namespace quillo {

namespace {

struct Reward {
    int experience = 0;
    int coins = 0;
};

constexpr Reward ForSolve{5, 1};
/// With no hint, and in few moves.
constexpr Reward ForNeatSolve{7, 2};
// The limit is inclusive. Six tiles taken without a hint earn 7 XP and 2 coins; a seventh tile, or
// one hint, brings that down to 5 XP and 1 coin.
constexpr int MostMovesOfNeatSolve = 6;
constexpr int PuzzlesBeforeRatePrompts = 30;
constexpr int SecondsBetweenRatePrompts = 180;

void increment(const char* counter)
{
    store().setInt(counter, store().getInt(counter) + 1);
}

// Needs more than 30 puzzles and at least 180 seconds gathered by countPuzzle(). After three
// puzzles of 60 seconds the third may prompt, because the time test lets exactly 180 through.
// Resetting the time starts the next wait.
void askForRatingAfterLongPlay()
{
    if (me_iTotalPuzzlePlayed <= PuzzlesBeforeRatePrompts || me_iPlayedTime < SecondsBetweenRatePrompts)
        return;
    me_iPlayedTime = 0;
    askForRating(RateAppType::Automatic);
}

} // namespace

void HudLayer::OnAnswerCompleted()
{
    // Reached both from a right answer and from a skip. The exchange lets the first call through
    // and turns later ones away, so the ending is not scheduled twice.
    if (std::exchange(m_bAnswered, true))
        return;
    setGameState(eGameState::Answered);
    setEnableUIButtons(false);
    playEffect(sound::RightAnswer);
    // Cues are switched off before the current one is cleared, so countSeconds() cannot raise
    // another while the answer is celebrated.
    m_bSkipOfferDue = m_bCuesOn = false;
    setCue(Cue::None);
    if (takeFlag(me_bTutorialAnswer))
        store().setBool(key::TutorialAnswer, false);
    session().setShutterMessageType(SHUTTER_TITLE);

    if (!m_bSkipped)
        earnRewards();

    // Arms the single step to the shutter: OnAnswerWordAnimationCompleted() takes this flag before
    // it closes the shutter.
    m_bContinue = true;
    runAction(act::after(1, method(this, &HudLayer::OnAnswerWordAnimationCompleted)));
}

void HudLayer::earnRewards()
{
    const bool neat = level().getAttemptsCount() <= MostMovesOfNeatSolve && m_iHintsUsed <= 0;
    const Reward reward = neat ? ForNeatSolve : ForSolve;
    m_iPuzzleXP = reward.experience;
    m_iPuzzleCoins = reward.coins;
}

void HudLayer::countPuzzle()
{
    me_iPlayedTime += m_iPuzzleSeconds;
    if (!store().getBool(key::RatePromptShown))
        increment(key::RatedCount);
    increment(key::DeepLinkCount);
    // Only the stored count starts afresh. m_iHintsUsed keeps its value, which the statistics,
    // achievements and analytics of this puzzle still read.
    store().setInt(key::HintsUsed, 0);

    // Remembered before the puzzle counters move on, so that reportAnalytics() can later name the
    // level that was solved.
    m_sSolvedLevel = me_LanguageLevel;
    const int solvedPuzzle = StatsManager::getPlayedAndUpdateLanguagePuzzleCounts();
    stats().UpdateStats(me_Language, solvedPuzzle + 1, m_iHintsUsed, m_secondTicker.getPlayedTime());
}

void HudLayer::OnAnswerWordAnimationCompleted()
{
    if (takeFlag(m_bContinue))
        m_pShutter->doShutterAnimation(SHUTTER_CLOSE, method(this, &HudLayer::CheckForLevelUp));
}

// Runs once the shutter has closed. It banks the puzzle if a skip has not done so, then lets the
// ring decide the way on: a risen level fills it to 100 and opens the level-up popup, otherwise it
// fills to the new percentage and the next puzzle loads.
void HudLayer::CheckForLevelUp()
{
    ProgressTimer& ring = m_pPlayerBadge->getLevelRing();
    if (!m_levelRose)
        m_levelRose = bankRewards();
    if (*m_levelRose) {
        me_bIsShutter = true;
        fillRing(ring, 100, [this] { LoadOtherPopUp(result::LevelUp); });
    } else {
        fillRing(ring, StatsManager::getLevelProgressPercentage(), method(this, &HudLayer::LoadNextPuzzle));
    }
    UpdateCoins();
    m_pCoinCounter->flyUp(m_iPuzzleCoins);
    flyUpExperience();

    host().SubmitLevel(me_iLevelNumber);
    askForRatingAfterLongPlay();
    reportAchievements();
    stats().SaveStats();
    reportAnalytics();
    // The cloud copy goes out last, after coins, achievements and statistics have been brought up
    // to date.
    host().SaveDataToCloud(stats().getStatsData());
}

// Books the puzzle and tells whether the level rose. Experience is added before the threshold is
// read, so this puzzle's XP counts towards it. Were the threshold 100, a neat solve at 95 XP would
// give 102 and raise the level. One call raises it by one at most.
bool HudLayer::bankRewards(int price)
{
    countPuzzle();
    addTo(me_iXPCount, m_iPuzzleXP);
    addTo(me_iTotalPuzzlePlayed, 1);
    const bool levelRises = static_cast<float>(me_iXPCount) >= StatsManager::getLevelThreshold(me_iLevelNumber);
    if (levelRises) {
        store().setInt(key::PlayerLevel, ++me_iLevelNumber);
        // The bonus joins the puzzle's own coins, so the payout, the flying coins and the coin
        // achievement all include it.
        m_iPuzzleCoins += LevelUpReward;
    }
    store().setInt(key::XPCount, me_iXPCount);
    store().setInt(key::TotalPuzzlePlayed, me_iTotalPuzzlePlayed);
    // Earnings and price are booked as one change, which is negative when a skip costs more than
    // the puzzle brought in.
    addCoins(m_iPuzzleCoins - price);
    return levelRises;
}

void HudLayer::reportAchievements() const
{
    AchievementManager& manager = achievements();
    // Dereferences m_levelRose, so the puzzle must have been banked first; CheckForLevelUp() sees
    // to that before calling.
    if (*m_levelRose)
        manager.OnAchievementUpdate(AchievementEvent::XpLevel, 1);
    manager.OnAchievementUpdate(AchievementEvent::Puzzle, 1);
    manager.OnAchievementUpdate(AchievementEvent::Time, m_secondTicker.getPlayedTime());
    manager.OnAchievementUpdate(AchievementEvent::Coins, m_iPuzzleCoins);
    manager.OnAchievementUpdate(AchievementEvent::Hint, m_iHintsUsed);
    manager.OnAchievementUpdate(AchievementEvent::Language, StatsManager::getDifferentLanguagePlayedCount());
    manager.CheckAllAchievementsComplete();
}

void HudLayer::reportAnalytics() const
{
    host().PostAnalyticsEvents("LevelUp", "LevelUp", formatText("LevelUp_%02d", me_iLevelNumber), 0);
    host().PostAnalyticsEvents("LevelsCompleted", me_Language, m_sSolvedLevel, 0);
    host().PostAnalyticsEvents("HintsUsed", me_Language, m_sSolvedLevel, m_iHintsUsed);
    host().PostAnalyticsEvents("TimeUsed", me_Language, m_sSolvedLevel, m_iPuzzleSeconds);
}

void HudLayer::LoadNextPuzzle()
{
    // The puzzle's achievement events were saved with their check, when it was banked.
    session().UpdatePatternNumber();
    GameLayer::OnLevelCompleted();
}

} // namespace quillo
