#include "menus/MenuWidgets.h"

#include "core/ui/Kit.h"

namespace quillo {

CaptionedButton makeWideButton(std::string_view icon, std::string_view caption, MenuItem::Handler onPressed)
{
    constexpr float IconSide = 80;
    constexpr float LipHeight = 10;

    auto item = makeWideButton(std::move(onPressed));
    const Vec2 middle = centreOf(*item) + Vec2{0, LipHeight / 2};
    Sprite* picture = item->addCustomChild(make<Sprite>(icon), {.at = {62, middle.y}, .z = 1});
    picture->setScale(IconSide / picture->getContentSize().height);
    Label* label = item->addCustomChild(systemLabel(caption, {.size = 40, .fit = {300, 80}}),
                                        {.at = middle + Vec2{42, 0}, .z = 2});
    return {item, label, picture};
}

CaptionedButton makeFlatButton(Scale stretch, const Caption& caption, MenuItem::Handler onPressed,
                               const FlatButtonStyle& style)
{
    constexpr float Margin = 12;
    constexpr float IconRoom = 80;

    CaptionedButton button{getButtonMade(std::move(onPressed), style)};
    button.item->setScale(stretch);
    const Scale unstretched{1 / stretch.x, 1 / stretch.y};
    Vec2 middle = centreOf(*button.item);
    Size room{SquareSide * stretch.x - 2 * Margin, SquareSide * stretch.y};
    if (!caption.icon.empty()) {
        button.icon = button.item->addCustomChild(
            make<Sprite>(caption.icon),
            {.at = {(Margin + IconRoom / 2) / stretch.x, middle.y}, .scale = unstretched, .z = 2});
        middle.x += IconRoom / 2 / stretch.x;
        room.width -= IconRoom;
    }

    // A dark shadow only smears dark letters.
    const auto shadow = caption.color == colors::White ? std::optional(palette::TextShadow) : NoShadow;
    button.label =
        button.item->addCustomChild(systemLabel(caption.text, {.size = caption.size, .fit = room, .shadow = shadow}),
                                    {.at = middle, .scale = unstretched, .tint = caption.color, .z = 2});
    return button;
}

Ref<CMenuItemImage> makeYesButton(MenuItem::Handler onPressed)
{
    return makeFlatButton(BigFlatButton, {.text = translate("Yes")}, std::move(onPressed), {.face = palette::ButtonRed})
        .item;
}

Ref<CMenuItemImage> makeNoButton(MenuItem::Handler onPressed)
{
    return makeFlatButton(BigFlatButton, {.text = translate("No"), .color = palette::DarkGreen}, std::move(onPressed),
                          {.face = palette::ButtonGreen})
        .item;
}

void addPanelRim(Node& panel)
{
    panel.addChild(makePanel({108, 32, 75}, {1.02, 1.01}), {.at = centreOf(panel), .z = -1});
}

} // namespace quillo
