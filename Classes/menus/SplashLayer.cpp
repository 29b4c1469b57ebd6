/*
 * Puts up the title card and then, on a timer, loads the game's data and switches to the menu
 * scene. The constructor needs just the stored language; the rest waits for LoadGameAssets(),
 * which fills the globals and creates the managers. LoadMenuScene() runs last and decides between
 * renewing the daily share offers and showing a launch advertisement.
 */
#include "menus/SplashLayer.h"

#include "core/Moments.h"
#include "core/host/ShareScreen.h"
#include "core/ui/Kit.h"
#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Files.h"
#include "menus/MenuLayer.h"
#include "menus/MenuScene.h"
#include "menus/TitleCard.h"
#include "progress/AchievementManager.h"
#include "progress/StatsManager.h"

#include <utility>

namespace quillo {

namespace {

// These globals carry results from one screen to another. Clearing them at launch keeps the menu
// from acting on something that did not happen in this run.
void forgetPendingResults()
{
    me_bShareAchievement = false;
    me_bIsMiniRollStart = false;
    me_bShowAds = false;
    me_bIsDataSync = false;
    routeOfferResults(Route::Events);
    routePromotionResults(Route::Events);
}

void loadSettings()
{
    // The globals are copies, taken once. Code that changes a setting later has to write both the
    // global and the store, as the settings pop-up does, or the change is lost at the next launch.
    me_bAds = store().getBool(key::Advertisements);
    me_bRemindSignIn = store().getBool(key::RemindSignIn);
    me_bRemindCoin = store().getBool(key::RemindCoin);
    me_bDailyBonusAvailable = store().getBool(key::DailyBonusAvailable);
    me_Language = store().getString(key::Language);
    me_iTotalPuzzlePlayed = store().getInt(key::TotalPuzzlePlayed);
    me_bSound = store().getBool(key::Sound);
    me_bPushNotification = store().getBool(key::PushNotification);
    me_bVibration = store().getBool(key::Vibration);
    me_bShake = store().getBool(key::Shake);
    me_bIsRated = store().getBool(key::RateApp);
    me_bIsFacebookLike = store().getBool(key::FacebookLikeOpen);
    me_bTwitterShare = store().getBool(key::TwitterShareOpen);
    me_iMiniRollTutorial = store().getInt(key::MiniRollTutorial);
}

void preloadSounds()
{
    audio().preloadEffect(sound::Click);
    for (const char* music : {sound::Clock, sound::FastClock})
        audio().preloadMusic(music);
    for (const char* effect : {sound::RightAnswer, sound::LevelUp, sound::Tile, sound::Transition, sound::WrongAnswer})
        audio().preloadEffect(effect);
}

} // namespace

SplashLayer::SplashLayer()
{
    addChild(makeTitleCard(getTitleName(), 600));
    // The pause before loading gives the title a chance to be drawn. Loading starts after 0.5
    // seconds, and the menu follows 2 seconds after that step.
    runAction(act::sequence({act::after(0.5, LoadGameAssets), act::after(2, LoadMenuScene)}));
}

std::string_view SplashLayer::getTitleName()
{
    static constexpr std::pair<std::string_view, std::string_view> Subtitles[] = {
        {"ENGLISH", "A desi 4-letter word game"},
        {"GUJARATI", "અ દેશી 4 લેટર ગેઇમ"},
        {"HINDI", "४ अक्षरों का देसी शब्द-खेल"},
        {"MARATHI", "४ अक्षरांचा एक शब्द खेळ"},
        {"KANNADA", "4 ಅಕ್ಷರಗಳ ದೇಸಿ ಆಟ"},
        {"TAMIL", "4 எழுத்து விளையாட்டு"},
        {"TELUGU", "తెలుగు అక్షరమాల"},
        {"MALAYALAM", " ഒരു സ്വദേശി 4 ലെറ്റർ ഗെയിം"},
        {"BANGLA", "একটি 4 অক্ষরের দেশী শব্দছক"},
        {"ODIA", " ଏକ ଦେଶୀ ୪ ଅକ୍ଷରର ଖେଳ"},
        {"PUNJABI", "ਇੱਕ ਦੇਸੀ 4 ਅੱਖਰਾਂ ਦੀ ਗੇਮ"},
    };

    // Read straight from the store, because this runs in the constructor, before loadSettings()
    // fills the global.
    me_Language = store().getString(key::Language);
    for (const auto& [language, subtitle] : Subtitles) {
        if (language == me_Language)
            return subtitle;
    }
    // A language that is not in the table, or none at all, gives an empty subtitle.
    return {};
}

void SplashLayer::LoadGameAssets()
{
    LanguageTranslator::getInstance()->LoadTranslationFile();
    // Each loads its document as it is created. The statistics come before the settings, as they reopen timed offers.
    StatsManager::getInstance();
    AchievementManager::getInstance();

    me_ScreenshotPath = files().writablePath(ScreenshotFile);
    me_bSplash = true;
    forgetPendingResults();
    loadSettings();
    preloadSounds();
    store().setFloat(key::MessageFont, 65);
}

bool SplashLayer::IsDayChange()
{
    // The question changes its own answer, so ask it once per launch. Started at 9:00 and again at
    // 18:00, the game gets true the first time, notes the time, and gets false the second.
    if (!isBeforeToday(key::LaunchAdsShowTime))
        return false;
    storeNow(key::LaunchAdsShowTime);
    return true;
}

void SplashLayer::LoadMenuScene()
{
    if (IsDayChange()) {
        // The first launch of a day makes the three share offers available again and shows no
        // advertisement; later launches that day do the reverse.
        for (const char* dailyShare : {key::FacebookShareOpen, key::WhatsAppShareOpen, key::SkipShareOpen})
            store().setBool(dailyShare, true);
        store().flush();
    } else {
        host().ShowAdvertisement(AdvertisementType::OnLaunch);
    }
    director().replaceScene(make<MenuScene>());
}

} // namespace quillo
