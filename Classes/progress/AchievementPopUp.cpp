#include "progress/AchievementPopUp.h"

#include "core/ui/Kit.h"
#include "progress/AchievementManager.h"

namespace quillo {

AchievementPopUp::AchievementPopUp(Callback onResult) : PopUp(std::move(onResult))
{
    me_bShareAchievement = false;
    me_bIsPopUpCanRemove = true;
    host().PostAnalyticsScreen("NewAchievement");

    addPanel(DesignCentre, 776);
    buildTrophy();
    addHeader(864, translate("NewAchievement"));
    addCloseButton(864);
    buildTexts();
    buildShareButton();

    runAction(act::after(0.6, PlayAchievedSound));
}

void AchievementPopUp::buildTrophy()
{
    constexpr Vec2 Place{384, 664};
    add(make<Sprite>("sunrays.png"), {.at = Place, .scale = 0.45})
        ->runAction(act::repeatForever(act::rotateBy(12, 360)));
    add(make<Sprite>("Trophy.png"), {.at = Place, .scale = 0.9, .rotation = -15});
}

void AchievementPopUp::buildTexts()
{
    addBand(436, 2);
    add(systemLabel(achievements().getLastUnlockAchievementName(), {.size = 30}), {.at = {384, 462}, .z = 1});
    add(systemLabel(achievements().getLastUnlockAchievementDescription(), {.size = 25, .wrap = 500, .fit = {500, 64}}),
        {.at = {384, 412}, .z = 1});
    add(systemLabel(translate("ShareAchievement"), {.size = 30, .wrap = 500, .fit = {500, 96}}),
        {.at = {384, 318}, .z = 1});
}

void AchievementPopUp::buildShareButton()
{
    constexpr Scale Stretch{6.272, 1.3125};
    constexpr Scale Unstretch{1 / Stretch.x, 1 / Stretch.y};

    auto* button = addButton(getButtonMade([](MenuItem&) { OnShareButtonPressed(); }, {.pressOffset = -10}),
                             {.at = {384, 216}, .scale = Stretch, .tag = 2});
    const Vec2 middle = centreOf(*button);
    button->addCustomChild(systemLabel(translate("Share"), {.size = 40, .fit = {220, 76}}),
                           {.at = middle, .scale = Unstretch, .z = 2});
    button->addCustomChild(make<Sprite>("ShareIcon.png"), {.at = {9, middle.y}, .scale = Unstretch * 0.85F, .z = 1});
}

void AchievementPopUp::OnShareButtonPressed()
{
    host().PostAnalyticsEvents("Share", me_Language, me_LanguageLevel, 0);
    host().ShareScreenShot(ShareType::Result, me_ScreenshotPath);
}

void AchievementPopUp::PlayAchievedSound()
{
    playEffect(sound::LevelUp);
}

} // namespace quillo
