#include "core/ui/CoinFlyUp.h"

#include "core/Globals.h"
#include "core/ui/Buttons.h"
#include "core/ui/Images.h"
#include "core/ui/Labels.h"
#include "core/ui/Layout.h"
#include "engine/app/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sightings.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace quillo {

namespace {

/// Between the ink of a fly-up and what it keeps clear of.
constexpr float Clearance = 4;
/// Marks the parts of a fly-up, which another passes by: they are on their way.
constexpr int FlyingTag = 0x464c59;

/// On screen: a text's ink, or any other node's content.
Rect boxOf(const Node& node)
{
    const auto* label = dynamic_cast<const Label*>(&node);
    return node.getTransformToWorld().apply(label ? label->getInkBox() : Rect{{}, node.getContentSize()});
}

/// The boxes of these nodes together.
Rect inkOf(const std::vector<Node*>& nodes)
{
    float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
    for (const Node* node : nodes) {
        const Rect own = boxOf(*node);
        left = std::min(left, own.left());
        bottom = std::min(bottom, own.bottom());
        right = std::max(right, own.right());
        top = std::max(top, own.top());
    }
    return {{left, bottom}, {right - left, top - bottom}};
}

/// How far nodes that would rise by `rise` in their parent from where they are must move, and how far they then rise,
/// for their ink to keep clear of every text, picture and button in sight all the way, of the host's toast and of
/// `other`: the nearest place on the screen where the whole rise, half of it or none is clear, a unit of rise lost
/// weighing as a unit moved; where no place is clear, the one where the whole rise hides least.
std::pair<Vec2, float> placeClear(const std::vector<Node*>& nodes, float rise, const Node* other)
{
    const Node& parent = *nodes.front()->getParent();
    const Transform toWorld = parent.getTransformToWorld(); // On screen, for one of the parent.
    if (toWorld.a <= 0 || toWorld.d <= 0)
        return {{}, rise};
    std::vector<Sighting> seen = inSight(sightAll(*director().getRunningScene()), DesignSize);
    std::erase_if(seen, [](const Sighting& sighting) { return sighting.node->getTag() == FlyingTag; });
    // A button that pulses grows to a tenth larger than it rests.
    for (Sighting& sighting : seen) {
        if (sighting.kind == Sighting::Kind::Button && isPulsing(*sighting.node)) {
            const Vec2 grown{sighting.box.size.width * 0.05F, sighting.box.size.height * 0.05F};
            sighting.box = {sighting.box.origin - grown,
                            {sighting.box.size.width + 2 * grown.x, sighting.box.size.height + 2 * grown.y}};
        }
    }
    if (other)
        seen.push_back({Sighting::Kind::Text, other, boxOf(*other)});
    // The host's toast would hide the amount.
    if (const std::optional<Rect> toast = director().getToastBox())
        seen.push_back({Sighting::Kind::Text, nullptr, *toast});

    const Rect ink = inkOf(nodes);
    // The ink's path, and a little room around it.
    const auto flightOf = [&ink](float risen) {
        const float bottom = std::min(0.0F, risen), top = std::max(0.0F, risen);
        return Rect{ink.origin - Vec2{Clearance, Clearance - bottom},
                    {ink.size.width + 2 * Clearance, ink.size.height + top - bottom + 2 * Clearance}};
    };
    // The whole rise, half of it or none, where it moves least: a unit of rise that it loses weighs as a unit moved.
    const Rect screen{{}, DesignSize};
    std::optional<std::pair<Vec2, float>> best;
    float leastCost = INFINITY;
    for (const float part : {1.0F, 0.5F, 0.0F}) {
        const Rect flight = flightOf(part * rise * toWorld.d);
        const Vec2 by = clearOffset(seen, flight, screen, true, nullptr, 4);
        const float cost = std::hypot(by.x, by.y) + (1 - part) * std::abs(rise * toWorld.d);
        if (hiddenBy(seen, {flight.origin + by, flight.size}) <= 0 && cost < leastCost) {
            best = {{by.x / toWorld.a, by.y / toWorld.d}, part * rise};
            leastCost = cost;
        }
    }
    if (best)
        return *best;
    const Vec2 least = clearOffset(seen, flightOf(rise * toWorld.d), screen, true, nullptr, 4);
    return {{least.x / toWorld.a, least.y / toWorld.d}, rise};
}

/// Rises by `rise` (sinks, when it is negative), clear of what the screen shows and of the style's text; then fades,
/// goes, and calls `done`.
void flyUp(const std::vector<Node*>& nodes, float rise, const FlyUpStyle& style, Callback done)
{
    for (Node* node : nodes)
        node->setTag(FlyingTag);
    const auto [by, clearRise] = placeClear(nodes, rise, style.clearOf);
    for (Node* node : nodes) {
        node->setPosition(node->getPosition() + by);
        std::vector<Action> flight{act::moveBy(style.riseSeconds, {0, clearRise}), act::fadeOut(style.fadeSeconds),
                                   act::removeSelf()};
        if (node == nodes.back() && done)
            flight.push_back(act::call(std::move(done)));
        node->runAction(act::sequence(std::move(flight)));
    }
}

} // namespace

FlyUpStyle screenFlyUp(float scale)
{
    return {
        .coinScale = scale, .textSize = 50 * scale, .scaleY = me_fScaleY, .riseSeconds = 1, .fadeSeconds = 1, .z = 2};
}

void doCoinAddUpAnimation(Node& parent, Vec2 coinAt, int amount, const FlyUpStyle& style, Callback done)
{
    const Scale stretch{1, style.scaleY};
    Sprite* coin =
        parent.addChild(make<Sprite>(image::Coin), {.at = coinAt, .scale = stretch * style.coinScale, .z = style.z});
    Label* label = parent.addChild(
        trueTypeLabel(formatText("%+d", amount), {.size = style.textSize}),
        {.at = {coin->getBoundingBox().left(), coinAt.y}, .anchor = edge::Right, .scale = stretch, .z = style.z});

    flyUp({coin, label}, amount < 0 ? -style.rise : style.rise, style, std::move(done));
}

void doCountAddUpAnimation(Node& parent, Vec2 to, int amount, const char* unit, const Node* clearOf)
{
    constexpr float Rise = 80;
    Label* label = parent.addChild(trueTypeLabel(formatText("%+d%s", amount, unit), {}),
                                   {.at = to - Vec2{0, Rise}, .scale = upright(), .z = 2});
    flyUp({label}, Rise, {.riseSeconds = 0.5, .fadeSeconds = 0.5, .clearOf = clearOf}, {});
}

} // namespace quillo
