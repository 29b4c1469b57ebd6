/*
 * Makes the steps that show nothing themselves: waits and calls. A call acts in finish() alone, so
 * it relies on the composites or the Scheduler to finish it exactly once.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Node.h"

namespace engine::act {

namespace {

class Delay final : public Tween {
public:
    using Tween::Tween;

    std::unique_ptr<ActionBody> clone() const override { return std::make_unique<Delay>(*this); }
    void start(Node&) override {}

private:
    void step(Node&, float) override {}
};

class Call final : public ActionBody {
public:
    explicit Call(std::function<void(Node&)> function) : m_function(std::move(function)) {}

    std::unique_ptr<ActionBody> clone() const override { return std::make_unique<Call>(*this); }
    double duration() const override { return 0; }
    void start(Node&) override {}
    void seek(Node&, double) override {}
    void finish(Node& target) override { m_function(target); }

private:
    std::function<void(Node&)> m_function;
};

} // namespace

Action delay(float seconds)
{
    return Action(std::make_unique<Delay>(seconds));
}

Action call(Callback function)
{
    // An empty function turns into a zero delay, not an empty Action, so the result can still be
    // repeated or eased like any other.
    return function ? callWithNode([function = std::move(function)](Node&) { function(); }) : delay(0);
}

Action callWithNode(std::function<void(Node&)> function)
{
    return function ? Action(std::make_unique<Call>(std::move(function))) : delay(0);
}

Action after(float seconds, Callback function)
{
    return sequence({delay(seconds), call(std::move(function))});
}

Action removeSelf()
{
    // std::function invokes the member function on the node that it is given.
    return callWithNode(&Node::removeFromParent);
}

} // namespace engine::act
