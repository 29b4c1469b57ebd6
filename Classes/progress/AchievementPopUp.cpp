/*
 * Builds the whole pop-up in its constructor and then queues a sound 0.6 seconds later. The texts
 * are read from the achievement manager during construction, so the unlock must already be
 * recorded there when the pop-up is made. Both handlers are static, which lets the share button
 * and the delayed action run without holding a pointer to the pop-up.
 */
#include "progress/AchievementPopUp.h"

#include "core/host/ShareScreen.h"
#include "core/ui/ButtonFace.h"
#include "core/ui/Kit.h"
#include "core/ui/SunRays.h"
#include "progress/AchievementManager.h"

namespace quillo {

AchievementPopUp::AchievementPopUp(Callback onResult) : PopUp(std::move(onResult))
{
    me_bShareAchievement = false;
    me_bIsPopUpCanRemove = true;
    host().PostAnalyticsScreen("NewAchievement");

    addPanel(DesignCentre, 776);
    buildTrophy();
    addHeader(864, translate("NewAchievement"), "Achievements.png");
    addCloseButton(864);
    buildTexts();
    buildShareButton();

    runAction(act::after(0.6, PlayAchievedSound));
}

void AchievementPopUp::buildTrophy()
{
    constexpr Vec2 Place{384, 664};
    // The pop-up's own scale has undone the frame's stretch.
    add(make<SunRays>(0.45), {.at = Place, .scale = 1});
    add(make<Sprite>("Trophy.png"), {.at = Place, .scale = 0.9, .rotation = -15});
}

void AchievementPopUp::buildTexts()
{
    addBand(436, 2);
    add(systemLabel(achievements().getLastUnlockAchievementName(), {.size = 30}), {.at = {384, 462}, .z = 1});
    // The description wraps at 500 and is limited to a height of 64, while the name above it has
    // neither limit.
    add(systemLabel(achievements().getLastUnlockAchievementDescription(), {.size = 25, .wrap = 500, .fit = {500, 64}}),
        {.at = {384, 412}, .z = 1});
    add(systemLabel(translate("ShareAchievement"), {.size = 30, .wrap = 500, .fit = {500, 96}}),
        {.at = {384, 318}, .z = 1});
}

void AchievementPopUp::buildShareButton()
{
    auto* button = addButton(getButtonMade([](MenuItem&) { OnShareButtonPressed(); }), {.at = {384, 216}, .tag = 2});
    Node* face = stretchWithFace(*button, {6.272, 1.3125});
    // The icon and the label are children of the face, so their positions are offsets within it
    // and not design coordinates such as the button's own {384, 216}.
    face->addChild(make<Sprite>("ShareIcon.png"), {.at = {-144, 0}, .scale = 0.85});
    face->addChild(systemLabel(translate("Share"), {.size = 40, .fit = {220, 76}}));
}

void AchievementPopUp::OnShareButtonPressed()
{
    host().PostAnalyticsEvents("Share", me_Language, me_LanguageLevel, 0);
    shareScreenShot(ShareType::Result);
}

void AchievementPopUp::PlayAchievedSound()
{
    playEffect(sound::LevelUp);
}

} // namespace quillo
