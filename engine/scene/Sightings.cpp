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

Rect joined(const Rect& a, const Rect& b)
{
    const float left = std::min(a.left(), b.left());
    const float bottom = std::min(a.bottom(), b.bottom());
    return {{left, bottom}, {std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom}};
}

/// A node's content with what its shown children draw around it, such as the lip that hangs under a button's face;
/// texts, which may overhang as a badge does, aside.
Rect drawnBox(const Node& node)
{
    Rect box = node.getTransformToWorld().apply(Rect{{}, node.getContentSize()});
    for (const Ref<Node>& child : node.getChildren()) {
        const Size size = child->getContentSize();
        if (child->isVisible() && child->getOpacity() > 0 && size.width > 0 && size.height > 0 &&
            !dynamic_cast<const Label*>(child.get()))
            box = joined(box, drawnBox(*child));
    }
    return box;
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
    if (const auto* item = dynamic_cast<const MenuItem*>(&node)) {
        const bool pressable = isPressable(*item);
        if (pressable && !allKinds)
            seen.push_back({Sighting::Kind::Button, &node, box(content), true});
        else if (allKinds && (pressable || own > 0))
            seen.push_back({Sighting::Kind::Button, &node, own > 0 ? drawnBox(node) : box(content), pressable});
    }
    if (allKinds && own > 0) {
        if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->getString().empty())
            seen.push_back({Sighting::Kind::Text, &node, box(label->getInkBox())});
        else if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && !sprite->getImage().empty())
            seen.push_back({Sighting::Kind::Picture, &node, box(sprite->getInkBox())});
    }

    for (; child != children.end(); ++child)
        sight(**child, passed, allKinds, seen);
}

float sharedArea(const Rect& a, const Rect& b)
{
    const float across = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
    const float up = std::min(a.top(), b.top()) - std::max(a.bottom(), b.bottom());
    return across > 0 && up > 0 ? across * up : 0;
}

bool isUnder(const Node* node, const Node* ancestor)
{
    for (; node; node = node->getParent()) {
        if (node == ancestor)
            return true;
    }
    return false;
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

std::vector<Sighting> inSight(std::vector<Sighting> seen, Size screen)
{
    const auto spansScreen = [screen](const Sighting& sighting) {
        const Rect& box = sighting.box;
        return sighting.kind == Sighting::Kind::Picture && box.left() <= 0 && box.bottom() <= 0 &&
               box.right() >= screen.width && box.top() >= screen.height;
    };
    const auto last = std::find_if(seen.rbegin(), seen.rend(), spansScreen);
    if (last != seen.rend())
        seen.erase(seen.begin(), last.base() - 1);
    return seen;
}

float hiddenBy(const std::vector<Sighting>& seen, const Rect& box, const Node* except)
{
    float hidden = 0;
    for (const Sighting& sighting : seen) {
        const bool ground = sighting.kind == Sighting::Kind::Picture && sighting.box.size.width > box.size.width &&
                            sighting.box.size.height > box.size.height;
        if (!ground && !(except && isUnder(sighting.node, except)))
            hidden += sharedArea(sighting.box, box);
    }
    return hidden;
}

bool overlaps(const Rect& a, const Rect& b, float margin)
{
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > margin &&
           std::min(a.top(), b.top()) - std::max(a.bottom(), b.bottom()) > margin;
}

} // namespace engine
