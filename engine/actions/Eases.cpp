#include "engine/actions/Actions.h"

#include <cmath>
#include <numbers>

namespace engine::act {

namespace {

using std::numbers::pi;
using Curve = std::function<double(double)>;

/// Bends the time of another action. Its end is the other's own, whatever the curve gives there.
class Ease final : public ActionBody {
public:
    Ease(Action action, Curve curve) : m_action(std::move(action)), m_curve(std::move(curve)) {}

    std::unique_ptr<ActionBody> clone() const override { return std::make_unique<Ease>(*this); }
    double duration() const override { return m_action->duration(); }
    void start(Node& target) override { m_action->start(target); }
    void finish(Node& target) override { m_action->finish(target); }

    void seek(Node& target, double time) override
    {
        // The curves hold only between the ends; beyond them, an outer ease's overshoot passes through.
        const double progress = time / duration();
        m_action->seek(target, progress > 0 && progress < 1 ? m_curve(progress) * duration() : time);
    }

private:
    Action m_action;
    Curve m_curve;
};

Action ease(Action action, Curve curve)
{
    return action ? Action(std::make_unique<Ease>(std::move(action), std::move(curve))) : Action();
}

/// A swing about zero that starts at 1 and has all but died away at t = 1.
double dyingSwing(double t, double period)
{
    return std::exp2(-10 * t) * std::cos(2 * pi * t / period);
}

} // namespace

Action easeIn(Action action, float rate)
{
    return ease(std::move(action), [rate](double t) { return std::pow(t, rate); });
}

Action easeOut(Action action, float rate)
{
    return easeIn(std::move(action), 1 / rate);
}

Action easeSineIn(Action action)
{
    return ease(std::move(action), [](double t) { return 1 - std::cos(t * pi / 2); });
}

Action easeSineOut(Action action)
{
    return ease(std::move(action), [](double t) { return std::sin(t * pi / 2); });
}

Action easeSineInOut(Action action)
{
    return ease(std::move(action), [](double t) { return (1 - std::cos(t * pi)) / 2; });
}

Action easeBounceOut(Action action)
{
    return ease(std::move(action), [](double t) {
        // The fall takes one unit of time, and the bounces one, a half and a quarter.
        double time = t * 2.75 - 1;
        double span = 1;
        if (time < 0)
            return (time + 1) * (time + 1);
        for (; time > span && span > 0.25; span /= 2)
            time -= span;
        return 1 - time * (span - time);
    });
}

Action easeElasticIn(Action action, float period)
{
    return ease(std::move(action), [period](double t) { return dyingSwing(1 - t, period); });
}

Action easeElasticOut(Action action, float period)
{
    return ease(std::move(action), [period](double t) { return 1 - dyingSwing(t, period); });
}

} // namespace engine::act
