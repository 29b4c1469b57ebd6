#include "engine/scene/Sightings.h"

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string_view>
#include <tuple>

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

/// What a box of this size would hide of the seen, wherever it lies: their boxes, and how much a unit of each weighs,
/// so that each hidden whole counts one. A picture seldom fills its box, as a text's ink and a button's face do.
std::vector<std::pair<Rect, float>> boxesHiddenBy(const std::vector<Sighting>& seen, Size size, const Node* except)
{
    constexpr float PictureWeight = 0.25;
    // A picture laid again and again side by side, as the tiles of a patterned ground, is ground too.
    constexpr int PatternTiles = 16;
    std::map<std::string_view, std::vector<Rect>> copies;
    for (const Sighting& sighting : seen) {
        if (sighting.kind == Sighting::Kind::Picture)
            copies[dynamic_cast<const Sprite&>(*sighting.node).getImage()].push_back(sighting.box);
    }
    std::set<std::string_view> patterns;
    for (const auto& [image, laid] : copies) {
        const std::vector<Rect>& tiles = laid;
        const auto apart = [&tiles](const Rect& box) {
            return std::ranges::count_if(tiles, [&box](const Rect& other) { return sharedArea(box, other) > 0; }) == 1;
        };
        if (std::ssize(tiles) >= PatternTiles && std::ranges::all_of(tiles, apart))
            patterns.insert(image);
    }

    std::vector<std::pair<Rect, float>> boxes;
    for (const Sighting& sighting : seen) {
        const bool picture = sighting.kind == Sighting::Kind::Picture;
        const bool ground =
            picture && ((sighting.box.size.width > size.width && sighting.box.size.height > size.height) ||
                        patterns.contains(dynamic_cast<const Sprite&>(*sighting.node).getImage()));
        const float area = sighting.box.size.width * sighting.box.size.height;
        if (!ground && area > 0 && !(except && isUnder(sighting.node, except)))
            boxes.emplace_back(sighting.box, (picture ? PictureWeight : 1) / area);
    }
    return boxes;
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
    for (const auto& [under, weight] : boxesHiddenBy(seen, box.size, except))
        hidden += weight * sharedArea(under, box);
    return hidden;
}

Vec2 clearOffset(const std::vector<Sighting>& seen, const Rect& box, const Rect& room, bool across, const Node* except,
                 float step)
{
    // The offsets that keep the box in the room, nearest first.
    const auto steps = [step](float lowest, float highest) {
        std::vector<float> offsets{0};
        for (float offset = step; offset <= highest || -offset >= lowest; offset += step) {
            for (const float candidate : {-offset, offset}) {
                if (candidate >= lowest && candidate <= highest)
                    offsets.push_back(candidate);
            }
        }
        return offsets;
    };
    std::vector<Vec2> offsets;
    for (const float dy : steps(room.bottom() - box.bottom(), room.top() - box.top())) {
        for (const float dx :
             across ? steps(room.left() - box.left(), room.right() - box.right()) : std::vector<float>{0})
            offsets.push_back({dx, dy});
    }
    const auto reachOf = [](Vec2 offset) { return offset.x * offset.x + offset.y * offset.y; };

    const auto under = boxesHiddenBy(seen, box.size, except);
    Vec2 best;
    float least = INFINITY;
    // Nearest first. A clear place is nearly always near, so the offsets are put in order a ring at a time: those
    // within a reach, then within twice it, each ring in the order that sorting them all would give.
    auto rest = offsets.begin();
    for (float reach = 16 * step; rest != offsets.end(); reach *= 2) {
        const auto ring =
            std::stable_partition(rest, offsets.end(), [&](Vec2 offset) { return reachOf(offset) <= reach * reach; });
        std::stable_sort(rest, ring, [&](Vec2 a, Vec2 b) { return reachOf(a) < reachOf(b); });
        for (; rest != ring; ++rest) {
            const Rect moved{box.origin + *rest, box.size};
            float hidden = 0;
            for (const auto& [other, weight] : under)
                hidden += weight * sharedArea(other, moved);
            if (hidden <= 0)
                return *rest;
            if (hidden < least)
                std::tie(best, least) = std::pair(*rest, hidden);
        }
    }
    return best;
}

bool overlaps(const Rect& a, const Rect& b, float margin)
{
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > margin &&
           std::min(a.top(), b.top()) - std::max(a.bottom(), b.bottom()) > margin;
}

} // namespace engine
