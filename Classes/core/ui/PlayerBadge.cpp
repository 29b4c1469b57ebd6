/*
 * Lays out the player's avatar, ring, level and name, and keeps them in step with the store and
 * the globals. The constructor builds the nodes once and keeps plain pointers to those that
 * change; the refresh methods then only write new values into them. The stored name travels
 * through me_ProfileName, and shownName() translates it just before it is displayed.
 */
#include "core/ui/PlayerBadge.h"

#include "core/Globals.h"
#include "core/LanguageTranslator.h"
#include "core/StoreKeys.h"
#include "core/ui/Buttons.h"
#include "core/ui/Images.h"
#include "core/ui/Labels.h"
#include "core/ui/Layout.h"
#include "engine/scene/ProgressTimer.h"

namespace quillo {

PlayerBadge::PlayerBadge(std::string_view name, float levelProgress, MenuItem::Handler onPressed)
{
    auto button = makeIconButton(image::RoundAvatarPlate, std::move(onPressed));
    // Half the button's width is added to the margin, so its left edge stands 20 from the screen's
    // whatever the picture's size.
    const Vec2 middle = fromTop(20 + centreOf(*button).x, 963);

    const Placement ring{.at = middle, .scale = upright(1.55)};
    addChild(make<Sprite>(image::SmallRing), ring);
    m_pLevelProgress = addChild(make<ProgressTimer>(image::SmallRing), ring);
    m_pLevelProgress->setColor(palette::Experience);
    m_pLevelProgress->setPercentage(levelProgress);

    m_pNameLabel = addChild(systemLabel(shownName(name), {.size = 20, .fit = {162, 0}, .shadow = colors::Black}),
                            {.at = fromTop(133, 1003), .anchor = edge::Left, .scale = upright()});

    m_pProfileButton = addChild(make<Menu>())->addChild(button, {.at = middle, .scale = upright()});
    m_pAvatarSprite =
        button->addChild(make<Sprite>(store().getString(key::AvatarImage)), {.at = centreOf(*button), .scale = 0.6});
    // The level comes from the global but the progress from the caller, so me_iLevelNumber must be
    // current before a badge is built.
    m_pLevelLabel = addLevelStar(*button, me_iLevelNumber);
}

void PlayerBadge::refreshProfile()
{
    // Must run first: it updates me_ProfileName, which the name label reads below.
    loadProfileName();
    m_pAvatarSprite->setImage(store().getString(key::AvatarImage));
    m_pNameLabel->setString(shownName(me_ProfileName));
}

void PlayerBadge::refreshLevel(float levelProgress)
{
    m_pLevelLabel->setString(std::to_string(me_iLevelNumber));
    m_pLevelProgress->setPercentage(levelProgress);
}

Label* addLevelStar(Node& plate, int level)
{
    constexpr Vec2 Corner{85, 85};
    // The star and its number get z 1 and 2 to lie above the avatar, whose placement names no z.
    plate.addChild(make<Sprite>(image::LevelStar), {.at = Corner, .scale = 0.5, .z = 1});
    return plate.addChild(trueTypeLabel(std::to_string(level), {.size = 17.5, .fit = {22, 0}, .shadow = NoShadow}),
                          {.at = Corner, .tint = colors::Black, .z = 2});
}

void loadProfileName()
{
    me_ProfileName = store().getString(key::ProfileName);
    if (!me_ProfileName.empty())
        return;
    me_ProfileName = DefaultProfileName;
    store().setString(key::ProfileName, me_ProfileName);
    store().flush();
}

std::string shownName(std::string_view name)
{
    // The stored name stays untranslated, so a change of language needs no change in the store. A
    // player who types the default name sees it translated too.
    return name == DefaultProfileName ? translate("Guest") : std::string(name);
}

} // namespace quillo
