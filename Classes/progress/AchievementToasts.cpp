/*
 * Assembles a bar with an icon and two lines of text, and starts its drop as soon as it is built.
 * The background has to come first: the labels are placed from its centre, and the animation moves
 * it with everything attached.
 */
#include "progress/AchievementToasts.h"

#include "core/ui/Banners.h"
#include "core/ui/Kit.h"

namespace quillo {

AchievementToasts::AchievementToasts(std::string_view id) : m_strToastAchievementId(id)
{
    m_pToastBackground =
        addChild(make<Sprite>(image::PopUpBar),
                 {.at = fromTop(DesignCentre.x, 1060), .scale = upright(), .tint = palette::Backdrop, .z = 3});

    const Vec2 middle = centreOf(*m_pToastBackground);
    const LabelStyle style{.size = 25, .fit = {390, 0}};
    m_pToastBackground->addChild(make<Sprite>("Achievements.png"), {.at = {42, middle.y}, .z = 1});
    // The id stands on the middle line and the description hangs from it, so the two never
    // overlap, whatever their heights.
    m_pToastBackground->addChild(trueTypeLabel(id, style), {.at = middle, .anchor = edge::Bottom, .z = 1});
    m_pToastBackground->addChild(trueTypeLabel(getDescription(), style), {.at = middle, .anchor = edge::Top, .z = 1});

    AnimateToasts();
}

std::string_view AchievementToasts::getDescription() const
{
    return achievementCaption(m_strToastAchievementId, CaptionSet::All);
}

void AchievementToasts::AnimateToasts()
{
    dropAndReturn(*m_pToastBackground);
}

} // namespace quillo
