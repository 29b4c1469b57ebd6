#include "engine/scene/Sightings.h"

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {

namespace {

bool isPressable(const MenuItem& item)
{
    const auto* menu = dynamic_cast<const Menu*>(item.getParent());
    return item.isEnabled() && (!menu || menu->isEnabled());
}

/// `alpha` is the opacity passed down from above, 0 to 1. In the order of Node::visit().
void sight(const Node& node, float alpha, bool allKinds, std::vector<Sighting>& seen)
{
    if (!node.isVisible())
        return;
    const float own = alpha * static_cast<float>(node.getOpacity()) / 255;
    const float passed = node.passesLooksDown() ? own : alpha;
    const std::vector<Ref<Node>>& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child)
        sight(**child, passed, allKinds, seen);

    const auto box = [&node](const Rect& rect) { return node.getTransformToWorld().apply(rect); };
    const Rect content{{}, node.getContentSize()};
    // A button presses at any opacity.
    if (const auto* item = dynamic_cast<const MenuItem*>(&node); item && isPressable(*item))
        seen.push_back({Sighting::Kind::Button, &node, box(content)});
    if (allKinds && own > 0) {
        if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->getString().empty())
            seen.push_back({Sighting::Kind::Text, &node, box(label->getInkBox())});
        else if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && !sprite->getImage().empty())
            seen.push_back({Sighting::Kind::Picture, &node, box(sprite->getInkBox())});
    }

    for (; child != children.end(); ++child)
        sight(**child, passed, allKinds, seen);
}

} // namespace

std::vector<Sighting> sightAll(const Node& root)
{
    std::vector<Sighting> seen;
    sight(root, 1, true, seen);
    return seen;
}

std::vector<Sighting> sightButtons(const Node& root)
{
    std::vector<Sighting> seen;
    sight(root, 1, false, seen);
    return seen;
}

bool overlaps(const Rect& a, const Rect& b, float margin)
{
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > margin &&
           std::min(a.top(), b.top()) - std::max(a.bottom(), b.bottom()) > margin;
}

} // namespace engine
