/*
 * Builds buttons from pairs of ButtonPlates, one at rest and one held, and runs the pulse that
 * draws the eye to a button. Buttons from getButtonMade() are to be stretched, so their plates
 * hang inside a square image; those from makeButton() have the plate itself as image and keep
 * their size. Captions and icons go on afterwards as custom children, so that they sink with the
 * face.
 */
#include "core/ui/Buttons.h"

#include "core/ui/CScale.h"
#include "core/ui/Layout.h"
#include "core/ui/Panels.h"

namespace quillo {

namespace {

constexpr int PulseAction = 1;

/// A node of the plain square's size, which gives the button its size, with the plate hanging its lip below it.
Ref<Node> makeSquareImage(const ButtonTone& tone, bool pressed)
{
    // stretchWithFace() looks for plates among the children of each image, so the plate must stay
    // a child here and not become the image itself.
    auto base = make<Node>();
    base->setContentSize({SquareSide, SquareSide});
    base->addChild(make<ButtonPlate>(Size{SquareSide, SquareSide + ButtonPlate::Lip}, tone, pressed),
                   {.at = {SquareSide / 2, SquareSide}, .anchor = edge::Top});
    return base;
}

} // namespace

Ref<CMenuItemImage> getButtonMade(MenuItem::Handler onPressed, const FlatButtonStyle& style)
{
    return make<CMenuItemImage>(makeSquareImage(style.face, false),
                                makeSquareImage(style.pressedFace.value_or(style.face), true), nullptr,
                                std::move(onPressed), Vec2{0, -ButtonPlate::Lip});
}

Ref<CMenuItemImage> makeButton(Size size, MenuItem::Handler onPressed, const ButtonTone& tone)
{
    return make<CMenuItemImage>(make<ButtonPlate>(size, tone, false), make<ButtonPlate>(size, tone, true), nullptr,
                                std::move(onPressed), CMenuItemImage::DefaultPressOffset);
}

Ref<MenuItemImage> makeIconButton(std::string_view image, MenuItem::Handler onPressed)
{
    return make<MenuItemImage>(image, image, std::move(onPressed));
}

Ref<CMenuItemImage> makeSquareButton(MenuItem::Handler onPressed)
{
    return makeButton(buttonSize::Square, std::move(onPressed));
}

Ref<CMenuItemImage> makeToolButton(std::string_view icon, MenuItem::Handler onPressed)
{
    return withIcon(makeSquareButton(std::move(onPressed)), icon);
}

Ref<CMenuItemImage> makeWideButton(MenuItem::Handler onPressed)
{
    return makeButton(buttonSize::Wide, std::move(onPressed));
}

Vec2 faceOf(const Node& button)
{
    // The face of a 100 high button runs from 10 to 100, so its middle is at 55, half a lip above
    // the button's own middle at 50.
    return centreOf(button) + Vec2{0, ButtonPlate::Lip / 2};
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
    // CoinFlyUp.cpp widens the box of a pulsing button by 0.05 on each side to match this tenth;
    // change the two together.
    const Scale grown = resting * 1.1F;
    const Action grow = act::spawn({ScaleX::create(time, grown.x), act::easeOut(ScaleY::create(time, grown.y), 0.25)});
    const Action shrink =
        act::spawn({act::easeIn(ScaleX::create(time, resting.x), 0.5), ScaleY::create(time, resting.y)});

    // Two pulses at once would both write the scale. The new one grows from whatever scale the old
    // one left.
    button.stopActionsByTag(PulseAction);
    button.runAction(act::repeatForever(act::sequence({grow, shrink, act::delay(pulse.pause)})), PulseAction);
}

bool isPulsing(const Node& button)
{
    return button.hasAction(PulseAction);
}

void stopButtonScaleAnimation(Node& button, Scale resting)
{
    // A button that does not pulse keeps its present scale, even if that differs from `resting`.
    if (!button.hasAction(PulseAction))
        return;
    button.stopActionsByTag(PulseAction);
    button.setScale(resting);
}

} // namespace quillo
