/*
 * Sets up the view, the stored settings and the first scene at launch, then saves and restores
 * around each stay in the background. Going away stores a flag and the time; coming back reads
 * both to decide whether a versus match was left for too long.
 */
#include "core/GameApplication.h"

#include "core/Moments.h"
#include "core/SeededSettings.h"
#include "core/ui/Kit.h"
#include "core/ui/SavingNotice.h"
#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "menus/SplashScene.h"
#include "progress/AchievementManager.h"
#include "progress/SessionManager.h"
#include "progress/StatsManager.h"
#include "versus/MatchState.h"

namespace quillo {

namespace {

constexpr const char* BackgroundTime = "time_from_background";
// In seconds. The test is strict: 10 seconds away keeps the match and 11 forfeits it.
constexpr int LongestVersusPause = 10;

void storeViewMetrics(Size frame)
{
    me_fWinSizeWidth = frame.width;
    me_fWinSizeHeight = frame.height;
    // A frame of 1080 by 1920 gives 0.5625 * 1.3333334, or 0.75, and leaves an offset of an eighth
    // of the design width.
    me_fScaleY = frame.width / frame.height * 1.3333334F;
    me_fScaleX = frame.height / frame.width / 0.75F;
    me_fPositionY = (DesignSize.width - me_fScaleY * DesignSize.width) / 2;
}

void forfeitVersus()
{
    // Left standing, the scene would run on during the slide: it could start its clock, or take the stake.
    director().getRunningScene()->removeAllChildren();
    clearMatchPoints();
    stopAllSounds();
    session().forgetOpponentMessage();
    director().replaceScene(make<SplashScene>(), Transition::slideFromLeft(0.1));
}

} // namespace

SurfaceAttributes GameApplication::surfaceAttributes() const
{
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::onLaunch()
{
    if (!director().hasView() && !director().openView("Quillo"))
        return false;
    director().setStepInterval(1.0F / 60);
    // Has to follow the opening of the view, whose frame it measures.
    storeViewMetrics(director().getFrameSize());
    director().setDesignSize(DesignSize);

    me_bIsMiniRollCaptured = false;
    me_IsBack = true;
    // Comes before the splash, which loads its copies of the settings from the store.
    seedStoredSettings();
    director().replaceScene(make<SplashScene>());
    return true;
}

void GameApplication::onEnterBackground()
{
    director().stopAnimation();
    stats().OnApplicationQuit();
    achievements().OnApplicationQuit();

    const int now = secondsOfDay();
    logInfo("time in seconds is %d", now);
    store().setBool(key::InBackground, true);
    store().setInt(BackgroundTime, now);
    // Flushed last, so that the flag and the time are written out with whatever was stored before
    // them.
    store().flush();

    if (me_bSound)
        audio().pauseMusic();
}

void GameApplication::onStep()
{
    SavingNotice::get().update();
}

void GameApplication::onEnterForeground()
{
    director().startAnimation();
    // Only a return that follows onEnterBackground has a time to compare with. Clearing the flag
    // keeps the same time from being judged twice.
    if (store().getBool(key::InBackground)) {
        store().setBool(key::InBackground, false);
        const int elapsed = secondsOfDay() - store().getInt(BackgroundTime);
        logInfo("app after seconds ==  %d", elapsed);
        if (elapsed > LongestVersusPause && store().getInt(key::PlayerState) == key::InVersus)
            forfeitVersus();
        store().flush();
    }
    if (me_bSound)
        audio().resumeMusic();
}

} // namespace quillo
