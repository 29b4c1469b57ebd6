#pragma once

#include "core/Prelude.h"
#include "core/ui/Palette.h"

namespace quillo {

inline constexpr const char* GameFont = "Fonts/arial.ttf";

struct LabelStyle {
    float size = 30;
    float wrap = 0; ///< The width at which the text wraps; 0 for none.
    /// The room that the text has, in the label's own units: a longer translation is set smaller. 0 is unlimited.
    Size fit = {};
    TextAlign align = TextAlign::Centre;
    std::optional<Color> shadow = palette::TextShadow;
};

inline constexpr std::nullopt_t NoShadow = std::nullopt;

/// The label for translated text: `systemLabel(translate("Exit"), {.size = 40, .fit = {420, 60}})`.
Ref<Label> systemLabel(std::string_view text, const LabelStyle& style);
/// The label for numbers and built-in text.
Ref<Label> trueTypeLabel(std::string_view text, const LabelStyle& style);

/// Starts an endless cycle of pale tints, which draws the eye.
void doAlertAnimation(Node& label);

} // namespace quillo
