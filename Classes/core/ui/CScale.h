#pragma once

#include "core/Prelude.h"

namespace quillo {

/// Animates the scale of one axis from its value at the start, and never touches the other.
template <float Scale::*Axis>
class AxisScale final : public Tween {
public:
    AxisScale(float duration, float endScale) : Tween(duration), m_end(endScale) {}

    static Action create(float duration, float endScale)
    {
        return Action(std::make_unique<AxisScale>(duration, endScale));
    }

    std::unique_ptr<ActionBody> clone() const override { return std::make_unique<AxisScale>(*this); }
    void start(Node& target) override { m_start = target.getScale().*Axis; }

    /// The start is not known until the action runs, so there is no reverse: this says so and gives no action.
    Action reverse() const
    {
        logError("%s", Axis == &Scale::x ? "reverse() not supported in ScaleTo" : "reverse() not supported in ScaleY");
        return {};
    }

private:
    void step(Node& target, float progress) override
    {
        Scale scale = target.getScale();
        scale.*Axis = m_start + (m_end - m_start) * progress;
        target.setScale(scale);
    }

    float m_start = 1;
    float m_end = 1;
};

using ScaleX = AxisScale<&Scale::x>;
using ScaleY = AxisScale<&Scale::y>;

} // namespace quillo
