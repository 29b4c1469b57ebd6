#pragma once

namespace engine {

/// How one scene gives way to the next.
struct Transition {
    enum class Kind { Cut, SlideFromLeft, SlideFromRight, CrossFade };

    Kind kind = Kind::Cut;
    float seconds = 0;

    static constexpr Transition slideFromLeft(float time) { return {Kind::SlideFromLeft, time}; }
    static constexpr Transition slideFromRight(float time) { return {Kind::SlideFromRight, time}; }
    static constexpr Transition crossFade(float time) { return {Kind::CrossFade, time}; }
};

} // namespace engine
