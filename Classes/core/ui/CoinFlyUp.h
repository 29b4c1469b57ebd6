#pragma once

#include "core/Prelude.h"

namespace quillo {

/// How a coin and its amount rise and fade. The defaults are those of a pop-up.
struct FlyUpStyle {
    float coinScale = 0.75;
    float textSize = 50;
    float scaleY = 1; ///< me_fScaleY, unless the parent has it already.
    float rise = 100; ///< A loss sinks by as much.
    float riseSeconds = 0.5;
    float fadeSeconds = 0.25;
    int z = 6;
    /// A text by its path, or the box that holds one, such as the balance that it rises to, which it must not cover:
    /// it starts and stops just clear of its ink or its box.
    const Node* clearOf = nullptr;
};

/// The smaller and slower fly-up under a screen's coin counter.
FlyUpStyle screenFlyUp(float scale = 0.5);

/// Flies a coin up from `coinAt`, with the signed amount to its left. `done` is called once both have faded.
void doCoinAddUpAnimation(Node& parent, Vec2 coinAt, int amount, const FlyUpStyle& style = {}, Callback done = {});

/// Floats a signed amount and its unit up to `to` from a little below, and lets it fade there; clear of the text
/// `clearOf`, as above.
void doCountAddUpAnimation(Node& parent, Vec2 to, int amount, const char* unit = "", const Node* clearOf = nullptr);

} // namespace quillo
