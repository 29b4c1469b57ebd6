#pragma once

// The pieces that the main menu and its pop-ups have in common.

#include "core/ui/Buttons.h"

namespace quillo {

/// A button with the parts that may change later.
struct CaptionedButton {
    Ref<CMenuItemImage> item;
    Label* label = nullptr;
    Sprite* icon = nullptr;
};

/// The menu's wide amber button, with an icon at its left end.
CaptionedButton makeWideButton(std::string_view icon, std::string_view caption, MenuItem::Handler onPressed);

struct Caption {
    std::string_view text;
    float size = 50;
    Color color = colors::White;
    std::string_view icon = {}; ///< At the left end; none if empty.
};

/// The stretch of a flat button that spans a panel.
inline constexpr Scale BigFlatButton{7.296, 1.665};

/// A flat button, stretched already, whose caption keeps its own proportions.
CaptionedButton makeFlatButton(Scale stretch, const Caption& caption, MenuItem::Handler onPressed,
                               const FlatButtonStyle& style);

/// The two answers of a question. Yes is the red one, as it is the step that cannot be taken back; No, which leaves
/// things as they are, the ordinary amber.
Ref<CMenuItemImage> makeYesButton(MenuItem::Handler onPressed);
Ref<CMenuItemImage> makeNoButton(MenuItem::Handler onPressed);

} // namespace quillo
