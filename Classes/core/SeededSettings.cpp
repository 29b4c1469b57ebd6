/*
 * Seeds the store in groups, each behind a stored guard of its own, then rewrites the keys that
 * last for one launch and flushes. Because the guards are separate, a store that already holds one
 * of them still receives the groups whose guards it lacks. The seeds only fill the store and the
 * counters in memory; the flush at the end commits what they set.
 */
#include "core/SeededSettings.h"

#include "core/Languages.h"
#include "core/Moments.h"
#include "core/StoreKeys.h"
#include "engine/storage/Store.h"
#include "versus/MatchState.h"
#include "versus/MultiPlayer.h"

namespace quillo {

using engine::store;

namespace {

using Keys = std::initializer_list<const char*>;

void setFlags(Keys keys, bool value)
{
    for (const char* name : keys)
        store().setBool(name, value);
}

void setZero(Keys keys)
{
    for (const char* name : keys)
        store().setInt(name, 0);
}

/// A guard is set after its keys, so that no flush can carry it to the disk without them.
void once(const char* guard, void (*seed)())
{
    // A guard that reads true skips the whole group, so a key added to an old group reaches only
    // stores where that guard is not yet set. Existing ones need a new guard.
    if (store().getBool(guard))
        return;
    seed();
    store().setBool(guard, true);
}

void seedCareerCounters()
{
    // Sets the counter in memory and its stored copy together, so that the two agree: for ODIA,
    // me_iLevelOriya and "LEVEL_ORIYA" both become 1.
    for (const Language& language : Languages) {
        *language.level = 1;
        store().setInt(language.levelKey(), 1);
    }
}

void seedOpponent()
{
    MultiPlayer::getInstance()->initializeOpponentStats();
}

void seedProfile()
{
    // On a new installation seedOpponent() has already run under its own guard, so the opponent's
    // stats are initialized twice there.
    seedOpponent();
    store().setString(key::AvatarImage, "Avatar1.png");
    store().setString(key::ProfileName, "Guest");
    setZero({key::PlayerTally, key::OpponentTally});
}

void seedNewPlayer()
{
    setFlags({key::Sound, key::PushNotification, key::Advertisements, key::RemindSignIn, key::RemindCoin,
              key::FirstTimeSignIn, key::DailyBonusAvailable, key::FacebookLikeOpen, key::TwitterShareOpen},
             true);
    store().setBool(key::RateApp, false);
    store().setString(key::Language, "ENGLISH");
    // The same form that noteLanguageLevel() builds, here for the level 1 that
    // seedCareerCounters() gives.
    store().setString(key::LanguageLevel, "Level_0001");
    store().setInt(key::PlayerLevel, 1);
    store().setInt(key::Coins, 125);
    store().setInt(key::MiniRollCount, 1);
    setZero({key::XPCount, key::FreeHintCount, key::TotalPuzzlePlayed, key::TotalSessionPlayed, key::JackpotsWon,
             key::MiniRollTutorial});
    // Compares pointers, not texts, which works because both come from the same array. Only
    // "BONUS_DAY_1" becomes true, which puts the ladder on its first day.
    for (const char* day : key::BonusDays)
        store().setBool(day, day == key::BonusDays.front());
    storeNow("GAME_START_TIME");
    setFlags({"HALF_MARATHON_PLAYAR", "HUSTLER",          "ZORBIX_DIGGER",  "LANGUAGE_CHAMP",
              "LOTTERY_WINNER",       "MARATHON_PLAYAR",  "MULTI_LINGUIST", "NOVICE",
              "PERFECT_COMPLETE",     "RECORD_BREAKER",   "SPRINT",         "THE_SEEKER",
              "THE_STREAK",           "WORD_PRO",         "WORD_WIZARD",    "WORD_HUNTER",
              "CHALLENGE_SPRINT",     "FIRE_BREATHER",    "DETECTIVE",      "SCORE_HUNTER",
              "SCORE_SCAVENGER",      "ZORBIX_SCAVENGER", "ZORBIX_MINT"},
             false);
}

/// Yesterday, so that the once-a-day checks pass on the first day.
void seedDailyChecks()
{
    storeYesterday(key::LaunchAdsShowTime);
    storeYesterday(key::PromotionShowTime);
}

void resetForThisLaunch()
{
    // No guard here: these values are written at every launch, whatever the last one left in the
    // store.
    store().setBool(key::ReloadQuestions, true);
    setFlags({key::FrameRateMeasured, key::MultiplayerXpCount, key::InBackground}, false);
    store().setFloat(key::FrameRate, 60);
    levelMatch();
    setZero({key::RatedCount, key::LevelNo, key::PlayerFalls, key::InterstitialCount, "PUZZ_INTERSTITAL_COND",
             "PLAYINTER"});
}

} // namespace

void seedStoredSettings()
{
    once("ISFIRSTAVAILABLECOUNTDEEP", [] { setZero({key::DeepLinkCount}); });
    once("ISLEVELINITIALIZELTION", seedCareerCounters);
    once("isnotFirstLaunchForRush", seedOpponent);
    once("isnotFirstLaunchForMulti", seedProfile);
    once("isnotFirstLaunch", seedNewPlayer);
    once("PromotionUpdate", seedDailyChecks);
    resetForThisLaunch();
    // storeNow() and storeYesterday() do not flush by themselves, so their moments rely on this
    // call too.
    store().flush();
}

} // namespace quillo
