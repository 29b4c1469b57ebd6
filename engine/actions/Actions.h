#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <vector>

/// The vocabulary of animation:
///
///     coin->runAction(act::sequence({act::moveBy(0.5, {0, 100}), act::fadeOut(0.25), act::removeSelf()}));
///
/// A "to" action reads its start value when it starts, again on each repeat. Instant steps and zero delays cost no
/// frame, and a step hands its unused time to the next, so sequences do not drift.
namespace engine::act {

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
/// A cubic curve from where the node stands; all three points are in its parent's space.
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(float seconds, Scale scale);
/// Positive angles turn clockwise.
Action rotateBy(float seconds, float degrees);
/// Turns the shorter way round.
Action rotateTo(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
/// From the current opacity to 255.
Action fadeIn(float seconds);
/// From the current opacity to 0.
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// These two run on a ProgressTimer.
Action progressTo(float seconds, float percentage);
Action progressFromTo(float seconds, float from, float to);

Action delay(float seconds);
/// An empty function is skipped.
Action call(Callback function);
Action callWithNode(std::function<void(Node&)> function);
/// Waits, then calls.
Action after(float seconds, Callback function);
/// The instant steps that follow it in the same sequence still run.
Action removeSelf();

Action sequence(std::vector<Action> steps);
/// Runs its parts side by side and lasts as long as the longest. A call among them fires once, at the start.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
Action repeatForever(Action action);

/// Eases end exactly on target, and may wrap a whole sequence. In is t^rate, out is t^(1/rate).
Action easeIn(Action action, float rate);
Action easeOut(Action action, float rate);
Action easeSineIn(Action action);
Action easeSineOut(Action action);
Action easeSineInOut(Action action);
/// Reaches the target, and bounces back from it three times, each time a quarter as far.
Action easeBounceOut(Action action);
Action easeElasticIn(Action action, float period = 0.3F);
Action easeElasticOut(Action action, float period = 0.3F);

} // namespace engine::act
