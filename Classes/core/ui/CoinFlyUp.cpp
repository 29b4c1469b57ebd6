#include "core/ui/CoinFlyUp.h"

#include "core/Globals.h"
#include "core/ui/Images.h"
#include "core/ui/Labels.h"
#include "core/ui/Layout.h"

#include <cmath>
#include <tuple>

namespace quillo {

namespace {

/// Between the ink of a fly-up and what it keeps clear of.
constexpr float Clearance = 4;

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

/// Where nodes that would rise by `rise` in their parent from where they are must start, and how far they then rise,
/// for their ink to keep clear of `other` all the way: above it, if they would rise past it, else under it.
std::pair<float, float> startAndRiseClearOf(const std::vector<Node*>& nodes, float rise, const Node& other)
{
    const float unitsUp = nodes.front()->getParent()->getTransformToWorld().d; // On screen, for one of the parent.
    const Rect ink = inkOf(nodes);
    const Rect label = boxOf(other);
    const bool across = std::min(ink.right(), label.right()) > std::max(ink.left(), label.left());
    const float risen = rise * unitsUp;
    if (!across || unitsUp <= 0 || label.top() + Clearance <= ink.bottom() ||
        label.bottom() - Clearance >= ink.top() + risen)
        return {0, rise};

    if (ink.bottom() + risen >= label.top() + Clearance) {
        const float start = std::max(0.0F, (label.top() + Clearance - ink.bottom()) / unitsUp);
        return {start, rise - start};
    }
    const float end = (label.bottom() - Clearance - ink.top()) / unitsUp;
    return end >= 0 ? std::pair(0.0F, end) : std::pair(end, 0.0F);
}

/// Rises by `rise` (sinks, when it is negative), clear of the style's text; then fades, goes, and calls `done`.
void flyUp(const std::vector<Node*>& nodes, float rise, const FlyUpStyle& style, Callback done)
{
    float start = 0;
    if (style.clearOf && rise > 0)
        std::tie(start, rise) = startAndRiseClearOf(nodes, rise, *style.clearOf);
    for (Node* node : nodes) {
        node->setPositionY(node->getPosition().y + start);
        std::vector<Action> flight{act::moveBy(style.riseSeconds, {0, rise}), act::fadeOut(style.fadeSeconds),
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
