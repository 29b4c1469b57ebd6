#pragma once

#include "core/ui/ButtonPlate.h"
#include "core/ui/CMenuItemImage.h"

namespace quillo {

/// The colours of a stretched button.
struct FlatButtonStyle {
    ButtonTone face = tone::Amber;
    Maybe<ButtonTone> pressedFace = {}; ///< The face's own unless given.
};

/// A button that is one plain square in size, its lip below it: the caller sizes it with stretchWithFace().
Ref<CMenuItemImage> getButtonMade(MenuItem::Handler onPressed, const FlatButtonStyle& style = {});

/// The sizes of the buttons that are not stretched, lip included.
namespace buttonSize {
inline constexpr Size Square{100, 100};
inline constexpr Size Wide{440, 104};
inline constexpr Size Plate{180, 80}; ///< Of Hint and of Skip.
inline constexpr Size Offer{200, 80};
inline constexpr Size FreeCoins{220, 90};
inline constexpr Size Medium{240, 94};
inline constexpr Size Long{467, 107};
} // namespace buttonSize

/// A button of the given size, lip included, still without its caption.
Ref<CMenuItemImage> makeButton(Size size, MenuItem::Handler onPressed, const ButtonTone& tone = tone::Amber);

/// A button that is one picture, pressed or not.
Ref<MenuItemImage> makeIconButton(std::string_view image, MenuItem::Handler onPressed);

/// The square amber button, still without its icon.
Ref<CMenuItemImage> makeSquareButton(MenuItem::Handler onPressed);

/// The square button of a board's display, with its icon.
Ref<CMenuItemImage> makeToolButton(std::string_view icon, MenuItem::Handler onPressed);

/// The wide amber button, still without its caption.
Ref<CMenuItemImage> makeWideButton(MenuItem::Handler onPressed);

/// The middle of the face of a button that is not stretched, which stands above its lip.
Vec2 faceOf(const Node& button);

/// Puts the icon in the middle of the face of a button that is not stretched.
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
/// Whether the button pulses, and so grows by a tenth now and then.
bool isPulsing(const Node& button);

} // namespace quillo
