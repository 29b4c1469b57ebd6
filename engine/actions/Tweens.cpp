/*
 * Makes the tweens that change a node's position, scale, rotation, opacity, colour or percentage.
 * Each is built by change() from a reader and a function that shows a progress; Change stores what
 * the reader gives at the start and computes each later state from it. Nothing adds up from step
 * to step, so an ease may run backwards, and of two tweens on the same property the last to write
 * wins.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

namespace engine::act {

namespace {

/// A tween made of two functions: one reads the start value, the other shows a progress from there.
template <class Read, class Show>
class Change final : public Tween {
public:
    Change(float seconds, Read read, Show show) : Tween(seconds), m_read(read), m_show(show) {}

    std::unique_ptr<ActionBody> clone() const override { return std::make_unique<Change>(*this); }
    // A repeat comes through here again and replaces m_from, as does a clone that brought along
    // the value of its original.
    void start(Node& target) override { m_from = std::invoke(m_read, target); }

private:
    void step(Node& target, float progress) override { m_show(target, m_from, progress); }

    Read m_read;
    Show m_show;
    std::invoke_result_t<Read, Node&> m_from = {};
};

template <class Read, class Show>
Action change(float seconds, Read read, Show show)
{
    return Action(std::make_unique<Change<Read, Show>>(seconds, read, show));
}

// std::lerp is exact at both ends, and runs on beyond them for an ease that overshoots.

Vec2 mix(Vec2 from, Vec2 to, float t)
{
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

std::uint8_t mixByte(int from, int to, float t)
{
    // Clamped before the cast, as an overshoot would wrap round: from 0 to 255 at progress 1.2
    // gives 306, shown as 255.
    return static_cast<std::uint8_t>(std::clamp(std::lround(std::lerp(from, to, t)), 0L, 255L));
}

float percentageOf(Node& node)
{
    const auto* timer = dynamic_cast<ProgressTimer*>(&node);
    // On another kind of node the start is 0, and showPercentage() changes nothing.
    return timer ? timer->getPercentage() : 0;
}

auto showPercentage(float to)
{
    return [to](Node& node, float from, float t) {
        if (auto* timer = dynamic_cast<ProgressTimer*>(&node))
            timer->setPercentage(std::lerp(from, to, t));
    };
}

} // namespace

Action moveTo(float seconds, Vec2 position)
{
    return change(seconds, &Node::getPosition,
                  [position](Node& node, Vec2 from, float t) { node.setPosition(mix(from, position, t)); });
}

Action moveBy(float seconds, Vec2 offset)
{
    return change(seconds, &Node::getPosition,
                  [offset](Node& node, Vec2 from, float t) { node.setPosition(from + offset * t); });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end)
{
    return change(seconds, &Node::getPosition, [=](Node& node, Vec2 from, float t) {
        // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
        const float u = 1 - t;
        node.setPosition(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                         end * (t * t * t));
    });
}

Action scaleTo(float seconds, Scale scale)
{
    return change(seconds, &Node::getScale, [scale](Node& node, Scale from, float t) {
        node.setScale({std::lerp(from.x, scale.x, t), std::lerp(from.y, scale.y, t)});
    });
}

Action rotateBy(float seconds, float degrees)
{
    // Not wrapped, so 720 degrees make two full turns.
    return change(seconds, &Node::getRotation,
                  [degrees](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action rotateTo(float seconds, float degrees)
{
    return change(seconds, &Node::getRotation, [degrees](Node& node, float from, float t) {
        // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the node turns from
        // -10, which looks the same as 350, up to 10 and ends exactly there.
        node.setRotation(degrees - std::remainder(degrees - from, 360.0F) * (1 - t));
    });
}

Action fadeTo(float seconds, int opacity)
{
    return change(seconds, &Node::getOpacity,
                  [opacity](Node& node, int from, float t) { node.setOpacity(mixByte(from, opacity, t)); });
}

Action fadeIn(float seconds)
{
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color)
{
    return change(seconds, &Node::getColor, [color](Node& node, Color from, float t) {
        node.setColor({mixByte(from.r, color.r, t), mixByte(from.g, color.g, t), mixByte(from.b, color.b, t)});
    });
}

Action progressTo(float seconds, float percentage)
{
    return change(seconds, percentageOf, showPercentage(percentage));
}

Action progressFromTo(float seconds, float from, float to)
{
    // Ignores the node, so each repeat begins at the same value.
    const auto start = [from](Node&) { return from; };
    return change(seconds, start, showPercentage(to));
}

} // namespace engine::act
