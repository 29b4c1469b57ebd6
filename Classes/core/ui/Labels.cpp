/*
 * Builds the labels of the game, with both public makers differing only in the font they pass to
 * one shared builder, and adds a tint animation for labels that want attention.
 */
#include "core/ui/Labels.h"

namespace quillo {

namespace {

Ref<Label> makeLabel(std::string_view text, Font font, const LabelStyle& style)
{
    // A height of 0 leaves the text free to grow downwards as it wraps; only `fit` limits it.
    auto label = make<Label>(text, std::move(font), Size{style.wrap, 0}, style.align);
    if (style.fit != Size{})
        label->shrinkToFit(style.fit);
    if (style.shadow)
        label->enableShadow(*style.shadow, {2, -2});
    return label;
}

} // namespace

Ref<Label> systemLabel(std::string_view text, const LabelStyle& style)
{
    return makeLabel(text, Font::system(GameFont, style.size), style);
}

Ref<Label> trueTypeLabel(std::string_view text, const LabelStyle& style)
{
    return makeLabel(text, Font::trueType(GameFont, style.size), style);
}

void doAlertAnimation(Node& label)
{
    constexpr float Step = 0.125;
    constexpr int AlertAction = 1;
    // One round takes 3 x 0.125 = 0.375 seconds. No step restores the label's own colour, so a
    // stopped label keeps the tint it had reached.
    label.runAction(act::repeatForever(act::sequence({
                        act::tintTo(Step, {255, 127, 255}),
                        act::tintTo(Step, {127, 255, 255}),
                        act::tintTo(Step, {255, 255, 127}),
                    })),
                    AlertAction);
}

} // namespace quillo
