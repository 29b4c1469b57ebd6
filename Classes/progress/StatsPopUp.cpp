/*
 * Draws the frame, the profile and both tabs once, and after that replaces only the children of
 * m_content. Pressing a tab sets the state of both tabs, then clears m_content and fills it from a
 * fresh copy of the current language's record. The tabs and the divider share a z order that makes
 * the open tab run into the panel: divider 2, bar 1 or 3, captions 4. Each row's value brings its
 * own colon, which is what lines the rows up.
 */
#include "progress/StatsPopUp.h"

#include "core/ui/Kit.h"
#include "core/ui/PlayerBadge.h"
#include "engine/scene/ProgressTimer.h"
#include "progress/StatsManager.h"

#include <cmath>

namespace quillo {

namespace {

// Shared by the avatar and the name, which act as one button with one handler.
constexpr int ProfileTag = 2;
constexpr float DividerY = 592;

/// The share of a language's puzzles that is done is not kept yet, so the ring stays empty.
float getLanguagePuzzleCompletePercentage()
{
    return 0;
}

std::string countText(int count)
{
    return formatText(": %d", count);
}

} // namespace

StatsPopUp::StatsPopUp(Callback onResult) : PopUp(std::move(onResult))
{
    host().PostAnalyticsScreen("Stats");
    me_bIsPopUpCanRemove = true;

    addPanel(DesignCentre, 776);
    addHeader(864, translate("Stats"), "StatIcon.png");
    addCloseButton(864);
    buildProfile();
    m_careerTab = buildTab(246.5, translate("Play"), method(this, &StatsPopUp::OnCareerButtonPressed));
    m_challengeTab = buildTab(521.5, translate("Challenge"), method(this, &StatsPopUp::OnChallengeButtonPressed));
    add(makePanel(colors::White, {PanelWidth / SquareSide, 6 / SquareSide}), {.at = {384, DividerY}, .z = 2});

    // Its children are placed at design points.
    m_content = add(make<Node>(), {.at = {0, 0}, .z = 1});
    // Comes last, since it uses both tabs and m_content. It also gives the two bars their first z
    // order.
    OnCareerButtonPressed();
}

std::string StatsPopUp::getStringForValue(float seconds)
{
    constexpr int SixtyHours = 60 * 3600;
    // The hours wrap at sixty and fractions of a second are dropped. 3725 seconds give 1 hour, 62
    // % 60 = 2 minutes and 5 seconds; 61 hours show as 01:00:00.
    const int whole = static_cast<int>(std::fmod(seconds, SixtyHours));
    return formatText(": %02d:%02d:%02d", whole / 3600, whole / 60 % 60, whole % 60);
}

void StatsPopUp::buildProfile()
{
    constexpr float Y = 740;
    const MenuItem::Handler openProfile = reporter(ProfileTag, result::Profile);

    auto* badge = addButton(makeIconButton(image::AvatarPlate, openProfile),
                            {.at = {384, Y}, .anchor = edge::Right, .tag = ProfileTag});
    badge->addChild(make<Sprite>(store().getString(key::AvatarImage)), {.at = centreOf(*badge), .scale = 0.6});

    // Must come before me_ProfileName is read for the label.
    loadProfileName();
    addButton(make<MenuItemLabel>(systemLabel(shownName(me_ProfileName), {.size = 40, .fit = {240, 0}}), openProfile),
              {.at = {404, Y}, .anchor = edge::Left, .tag = ProfileTag});
}

StatsPopUp::Tab StatsPopUp::buildTab(float x, std::string_view caption, MenuItem::Handler onPressed)
{
    constexpr const char* Cover = "ButtonWhiteCover.png";
    constexpr float CaptionY = 620;

    // The larger cover stays visible as a rim around the smaller, panel-coloured one that is drawn
    // over it.
    add(make<Sprite>(Cover), {.at = {x, DividerY}, .anchor = edge::Bottom, .scale = 0.7589286});
    add(make<Sprite>(Cover),
        {.at = {x, 590}, .anchor = edge::Bottom, .scale = 0.7053571, .tint = palette::Panel, .z = 1});
    add(systemLabel(caption, {.size = 25, .fit = {146, 46}}), {.at = {x, CaptionY}, .z = 4});
    return {
        .button = addButton(makeIconButton(image::Square, std::move(onPressed)),
                            {.at = {x, CaptionY}, .scale = {2.65625, 0.96875}, .opacity = 0}),
        .bar = add(makePanel(palette::Panel, {2.46875, 0.28125}), {.at = {x, 588}, .anchor = edge::Bottom}),
    };
}

void StatsPopUp::Tab::setOpen(bool open) const
{
    // The open tab cannot be pressed again, so its rows are not rebuilt for nothing. The bar goes
    // above the divider at z 2, or back below it.
    button->setEnabled(!open);
    bar->setZOrder(open ? 3 : 1);
}

void StatsPopUp::OnCareerButtonPressed()
{
    m_careerTab.setOpen(true);
    m_challengeTab.setOpen(false);
    ShowCareerStats();
}

void StatsPopUp::OnChallengeButtonPressed()
{
    m_careerTab.setOpen(false);
    m_challengeTab.setOpen(true);
    ShowChallengeStats();
}

void StatsPopUp::ShowCareerStats()
{
    const LanguageStats record = stats().getStatsObserver()->getLanguageStats(me_Language);
    // Without this the new rows would be drawn over those of the other tab.
    m_content->removeAllChildren();
    addCompletionRing(getLanguagePuzzleCompletePercentage());
    // The rows are 72 apart and start below the ring. The challenge tab has no ring, so its five
    // rows start higher and stand 80 apart.
    AddDataBgWithValue(401, translate("ShortestTime"), getStringForValue(record.times.shortest));
    AddDataBgWithValue(329, translate("LongestTime"), getStringForValue(record.times.longest));
    AddDataBgWithValue(257, translate("TimePlayed"), getStringForValue(record.times.total));
    AddDataBgWithValue(185, translate("HintUsed"), countText(record.hintsUsed));
}

void StatsPopUp::ShowChallengeStats()
{
    const RushLanguageStats record = stats().getStatsObserver()->getRushLanguageStats(me_Language);
    m_content->removeAllChildren();
    AddDataBgWithValue(518, translate("Best") + " " + translate("Score"), countText(record.bestScore));
    AddDataBgWithValue(438, translate("TotalWords"), countText(record.wordCount));
    AddDataBgWithValue(358, translate("LongestTime"), getStringForValue(record.times.longest));
    AddDataBgWithValue(278, translate("TimePlayed"), getStringForValue(record.times.total));
    AddDataBgWithValue(198, translate("HintUsed"), countText(record.hintsUsed));
}

void StatsPopUp::addCompletionRing(float percentage)
{
    // Wide enough inside for the longest translation of "Completed" to stand at a readable size.
    const Placement ring{.at = {384, 511}, .scale = 0.35};
    // Two copies of the ring lie on the same spot: the dark one is the track, and the timer above
    // it shows the part that is done. At 0 only the track is seen.
    m_content->addChild(make<Sprite>(image::Ring), ring)->setColor({51, 67, 97});
    m_content->addChild(make<ProgressTimer>(image::Ring), ring)->setPercentage(percentage);
    m_content->addChild(trueTypeLabel(formatText("%0.1f%%", percentage), {.size = 30}),
                        {.at = {384, 538}, .anchor = edge::Top});
    m_content->addChild(systemLabel(translate("Completed"), {.size = 15, .fit = {108, 0}}), {.at = {384, 492}});
}

void StatsPopUp::AddDataBgWithValue(float y, std::string_view name, std::string_view value)
{
    // The name ends 8 to the left of this point and the value begins on it. As the values start
    // with ": ", the colons form one column whatever the length of the name.
    const Vec2 colon{432, y};
    m_content->addChild(makeBand({PanelWidth / SquareSide, 1}), {.at = {384, y}});
    m_content->addChild(systemLabel(name, {.size = 30, .fit = {290, 60}}),
                        {.at = colon - Vec2{8, 0}, .anchor = edge::Right});
    m_content->addChild(systemLabel(value, {.size = 30}), {.at = colon, .anchor = edge::Left});
}

} // namespace quillo
