#include "core/ui/Buttons.h"

#include "core/ui/CScale.h"
#include "core/ui/Images.h"
#include "core/ui/Layout.h"
#include "core/ui/Panels.h"

namespace quillo {

namespace {

constexpr int PulseAction = 1;
constexpr float Middle = SquareSide / 2;

/// An invisible square, which gives the button its size, with the rim and the face centred at `height`.
Ref<Sprite> makeButtonImage(const FlatButtonStyle& style, Ref<Sprite> face, float height)
{
    auto base = make<Sprite>(image::Square);
    base->setOpacity(0);
    if (style.rim)
        base->addChild(makePanel(palette::AmberRim, *style.rim), {.at = {Middle, height}});
    base->addChild(std::move(face), {.at = {Middle, height}});
    return base;
}

} // namespace

Ref<CMenuItemImage> getButtonMade(MenuItem::Handler onPressed, const FlatButtonStyle& style)
{
    auto face = makePanel(style.face);
    face->addChild(make<Sprite>(image::Shade), {.at = {Middle, 0}, .anchor = edge::Top, .tint = style.shade, .z = 1});
    auto pressedFace = makePanel(style.pressedFace.value_or(style.face));

    return make<CMenuItemImage>(makeButtonImage(style, face, Middle),
                                makeButtonImage(style, pressedFace, style.pressedHeight * SquareSide), nullptr,
                                std::move(onPressed), Vec2{0, style.pressOffset});
}

Ref<MenuItemImage> makeIconButton(std::string_view image, MenuItem::Handler onPressed)
{
    return make<MenuItemImage>(image, image, std::move(onPressed));
}

Ref<CMenuItemImage> makeSquareButton(MenuItem::Handler onPressed)
{
    return CMenuItemImage::create("Squ_button_normal.png", "Squ_button_onPress.png", std::move(onPressed));
}

Ref<CMenuItemImage> makeToolButton(std::string_view icon, MenuItem::Handler onPressed)
{
    return withIcon(CMenuItemImage::create("SquareButton_N.png", "SquareButton_P.png", std::move(onPressed)), icon);
}

Ref<CMenuItemImage> makeWideButton(MenuItem::Handler onPressed)
{
    return CMenuItemImage::create("mainmenu_button.png", "mainmenu_button_P.png", std::move(onPressed));
}

Vec2 faceOf(const Node& button)
{
    return centreOf(button) + Vec2{0, 5};
}

Ref<CMenuItemImage> withIcon(Ref<CMenuItemImage> button, std::string_view icon)
{
    button->addCustomChild(make<Sprite>(icon), {.at = faceOf(*button), .z = 1});
    return button;
}

void disableAndDim(MenuItem& button)
{
    button.setEnabled(false);
    button.setOpacity(150);
}

void doScaleAnimation(Node& button, Scale resting, Pulse pulse)
{
    const float time = pulse.halfPeriod;
    const Scale grown = resting * 1.1F;
    const Action grow = act::spawn({ScaleX::create(time, grown.x), act::easeOut(ScaleY::create(time, grown.y), 0.25)});
    const Action shrink =
        act::spawn({act::easeIn(ScaleX::create(time, resting.x), 0.5), ScaleY::create(time, resting.y)});

    button.stopActionsByTag(PulseAction);
    button.runAction(act::repeatForever(act::sequence({grow, shrink, act::delay(pulse.pause)})), PulseAction);
}

void stopButtonScaleAnimation(Node& button, Scale resting)
{
    if (!button.hasAction(PulseAction))
        return;
    button.stopActionsByTag(PulseAction);
    button.setScale(resting);
}

} // namespace quillo
