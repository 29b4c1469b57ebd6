/*
 * Makes the menu's captioned buttons. Each maker returns the button together with plain pointers
 * to its label and icon, which are children of the button and last only as long as it does. The
 * yes and no buttons are flat buttons of one size that hand back the button alone.
 */
#include "menus/MenuWidgets.h"

#include "core/ui/ButtonFace.h"
#include "core/ui/Kit.h"

namespace quillo {

CaptionedButton makeWideButton(std::string_view icon, std::string_view caption, MenuItem::Handler onPressed)
{
    constexpr float IconSide = 80;
    constexpr float LipHeight = 10;

    auto item = makeWideButton(std::move(onPressed));
    // The middle of the face without its lip: half the lip's height, 5, above the button's centre.
    const Vec2 middle = centreOf(*item) + Vec2{0, LipHeight / 2};
    Sprite* picture = item->addCustomChild(make<Sprite>(icon), {.at = {62, middle.y}, .z = 1});
    // Scales by height alone, so any picture ends up 80 high: one of 160 gets 0.5.
    picture->setScale(IconSide / picture->getContentSize().height);
    Label* label = item->addCustomChild(systemLabel(caption, {.size = 40, .fit = {300, 80}}),
                                        {.at = middle + Vec2{42, 0}, .z = 2});
    return {item, label, picture};
}

CaptionedButton makeFlatButton(Scale stretch, const Caption& caption, MenuItem::Handler onPressed,
                               const FlatButtonStyle& style)
{
    constexpr float Margin = 24;
    constexpr float IconRoom = 80;

    CaptionedButton button{getButtonMade(std::move(onPressed), style)};
    Node* face = stretchWithFace(*button.item, stretch);
    // The room for the caption, with a margin at the left and right only.
    Size room{SquareSide * stretch.x - 2 * Margin, SquareSide * stretch.y};
    Vec2 middle;
    if (!caption.icon.empty()) {
        // Placed before the room is narrowed, as the sum needs the full width. With a room of 600
        // the icon's centre is at -260, and the text is centred on 40 in the remaining 520, from
        // -220 to 300. Without an icon the pointer stays null and the text is centred on the face.
        button.icon = face->addChild(make<Sprite>(caption.icon), {.at = {(IconRoom - room.width) / 2, 0}});
        middle.x = IconRoom / 2;
        room.width -= IconRoom;
    }

    // A dark shadow only smears dark letters.
    const auto shadow = caption.color == colors::White ? std::optional(palette::TextShadow) : NoShadow;
    button.label = face->addChild(systemLabel(caption.text, {.size = caption.size, .fit = room, .shadow = shadow}),
                                  {.at = middle, .tint = caption.color});
    return button;
}

Ref<CMenuItemImage> makeYesButton(MenuItem::Handler onPressed)
{
    return makeFlatButton(BigFlatButton, {.text = translate("Yes")}, std::move(onPressed), {.face = tone::Red}).item;
}

Ref<CMenuItemImage> makeNoButton(MenuItem::Handler onPressed)
{
    return makeFlatButton(BigFlatButton, {.text = translate("No")}, std::move(onPressed), {}).item;
}

} // namespace quillo
