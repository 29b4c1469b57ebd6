#pragma once

#include <memory>

namespace engine {

class Node;

/// What an action does as time passes. Derive from Tween for an ordinary animation.
class ActionBody {
public:
    virtual ~ActionBody() = default;

    virtual std::unique_ptr<ActionBody> clone() const = 0;
    /// In seconds: zero for an instant step, infinite for an endless one.
    virtual double duration() const = 0;
    /// Called before the first seek(), and again on each repeat.
    virtual void start(Node& target) = 0;
    /// Brings the target to its state `time` seconds after the start. An ease may overshoot either end.
    virtual void seek(Node& target, double time) = 0;
    /// Brings the target to its final state. Called once, in place of the last seek().
    virtual void finish(Node& target);
};

/// An animation of fixed length that is a function of its progress.
class Tween : public ActionBody {
public:
    explicit Tween(float seconds);

    double duration() const final;
    void seek(Node& target, double time) final;

protected:
    /// `progress` runs from 0 to 1.
    virtual void step(Node& target, float progress) = 0;

private:
    double m_duration = 0;
};

/// A change of a node over time, as a plain value: build it with the functions of Actions.h, copy it freely, and hand
/// it to Node::runAction().
class Action {
public:
    /// No action; running it does nothing.
    Action() = default;
    explicit Action(std::unique_ptr<ActionBody> body);
    Action(const Action& other);
    Action(Action&&) noexcept = default;
    Action& operator=(Action other) noexcept;
    ~Action() = default;

    explicit operator bool() const { return m_body != nullptr; }
    ActionBody* operator->() const { return m_body.get(); }

private:
    std::unique_ptr<ActionBody> m_body;
};

} // namespace engine
