/*
 * Composes the title screen from a panel, the title picture with its subtitle, and a second
 * picture near the bottom.
 */
#include "menus/TitleCard.h"

#include "core/ui/Kit.h"

namespace quillo {

Ref<Node> makeTitleCard(std::string_view subtitle, float titleY)
{
    auto card = make<Node>();
    card->addChild(makePanel(colors::White, {12, 16}), {.at = DesignCentre});
    Sprite* title = card->addChild(make<Sprite>(image::Title),
                                   {.at = {DesignCentre.x, titleY}, .scale = upright(), .tint = colors::Black});
    addSubtitle(*title, subtitle, 38)->setColor(colors::Black);
    card->addChild(make<Sprite>("Qz_trans-2.png"), {.at = {DesignCentre.x, 200}, .scale = upright()});
    return card;
}

Label* addSubtitle(Sprite& title, std::string_view subtitle, float size)
{
    // The subtitle is a child of the title, so it is placed in the title's own coordinates and
    // moves and scales with it. At size 38 it sits 0.65 * 38 = 24.7 units below the title's lower
    // edge.
    const float width = title.getContentSize().width;
    return title.addChild(systemLabel(subtitle, {.size = size, .fit = {width, 0}, .shadow = NoShadow}),
                          {.at = {width / 2, -0.65 * size}});
}

} // namespace quillo
