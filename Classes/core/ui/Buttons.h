#pragma once

#include "core/ui/CMenuItemImage.h"
#include "core/ui/Palette.h"

namespace quillo {

/// The look of a flat button. It is one plain square in size: the caller sizes it with stretchWithFace().
struct FlatButtonStyle {
    Color face = palette::Amber;
    Maybe<Color> pressedFace = {}; ///< The face's colour unless given.
    Maybe<Scale> rim = {};         ///< The scale of a darker square behind the face; none unless given.
    float pressedHeight = 0.3;     ///< Where the pressed face's centre sits, as a share of the height.
    float pressOffset = -8;        ///< How far the captions sink.
    Color shade = palette::ButtonShade;
};

Ref<CMenuItemImage> getButtonMade(MenuItem::Handler onPressed, const FlatButtonStyle& style = {});

/// A button that is one picture, pressed or not.
Ref<MenuItemImage> makeIconButton(std::string_view image, MenuItem::Handler onPressed);

/// The square amber button, still without its icon.
Ref<CMenuItemImage> makeSquareButton(MenuItem::Handler onPressed);

/// The square button of a board's display, with its icon.
Ref<CMenuItemImage> makeToolButton(std::string_view icon, MenuItem::Handler onPressed);

/// The wide amber button, still without its caption.
Ref<CMenuItemImage> makeWideButton(MenuItem::Handler onPressed);

/// The middle of a picture button's face, which stands above its edge.
Vec2 faceOf(const Node& button);

/// Puts the icon in the middle of a picture button's face.
Ref<CMenuItemImage> withIcon(Ref<CMenuItemImage> button, std::string_view icon);

/// Switches off an offer that has been used, and dims it.
void disableAndDim(MenuItem& button);

struct Pulse {
    float halfPeriod = 1; ///< Seconds to grow, and again to shrink.
    float pause = 0;      ///< Seconds of rest after each beat.
};

/// Starts an endless pulse about the resting scale, in place of any that is running.
void doScaleAnimation(Node& button, Scale resting, Pulse pulse = {});
/// If the button pulses, stops it and gives it its resting scale.
void stopButtonScaleAnimation(Node& button, Scale resting);

} // namespace quillo
