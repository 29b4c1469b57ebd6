/*
 * Keeps the tree of nodes in drawing order and passes the entering and leaving of a running scene
 * down through it. Parents own children through m_children, while m_parent and m_scene are plain
 * pointers that must be kept in step with it. Actions, selectors and listeners are registered with
 * the Stage, so a node that leaves or dies has to tell it to forget them. The input handlers are
 * empty defaults for subclasses.
 */
#include "engine/scene/Node.h"

#include "engine/scene/CallbackScope.h"
#include "engine/scene/Stage.h"

#include <algorithm>

namespace engine {

Node::Node() = default;

Node::~Node()
{
    if (Stage* current = Stage::current())
        current->forget(*this);
    // A child that someone else still holds lives on, and must not point to a dead parent.
    for (const Ref<Node>& child : m_children)
        child->m_parent = nullptr;
}

void Node::adopt(Ref<Node> child, const Placement& placement)
{
    if (!child)
        return;
    child->removeFromParent();
    // The child has no parent at this point, so setZOrder() only stores z; insertChild() then
    // sorts by it.
    child->place(placement);
    child->m_parent = this;
    child->m_arrival = m_childrenAdded++;
    if (m_scene)
        child->enterScene(*m_scene);
    insertChild(std::move(child));
    noteChange();
}

void Node::insertChild(Ref<Node> child)
{
    // Pairs compare by z, then by arrival. With (0, 1), (0, 4) and (1, 2) in the list, a node
    // ranked (0, 3) goes in before (0, 4).
    const auto rank = [](const Ref<Node>& node) { return std::pair(node->m_z, node->m_arrival); };
    const auto position = std::ranges::upper_bound(m_children, rank(child), {}, rank);
    m_children.insert(position, std::move(child));
}

// Precondition: `child` is in m_children, as the search result is used unchecked.
Ref<Node> Node::extractChild(const Node& child)
{
    const auto position = std::ranges::find(m_children, &child, &Ref<Node>::get);
    Ref<Node> extracted = std::move(*position);
    m_children.erase(position);
    return extracted;
}

void Node::removeFromParent()
{
    if (!m_parent)
        return;
    // Must be read before cleanUp(), which clears the m_scene that isRunning() tests.
    const bool mayBeInUse = isRunning() || CallbackScope::isOpen();
    // The parent may have held the last reference, so `self` keeps the node alive through the
    // clean-up.
    Ref<Node> self = std::exchange(m_parent, nullptr)->extractChild(*this);
    noteChange();
    cleanUp();
    if (mayBeInUse)
        CallbackScope::freeLater(std::move(self));
}

void Node::removeAllChildren()
{
    // Each removal shrinks the list and would invalidate an iterator, so the loop takes the front
    // child anew.
    while (!m_children.empty())
        m_children.front()->removeFromParent();
}

void Node::enterScene(Scene& scene)
{
    m_scene = &scene;
    for (const Ref<Node>& child : m_children)
        child->enterScene(scene);
}

void Node::cleanUp()
{
    // The pointer is cleared first, so isRunning() is already false inside the hook. A node that
    // was in no running scene skips the hook.
    if (std::exchange(m_scene, nullptr))
        onLeaveScene();
    if (Stage* current = Stage::current())
        current->forget(*this);
    for (const Ref<Node>& child : m_children)
        child->cleanUp();
}

void Node::onLeaveScene() {}

Node* Node::getParent() const
{
    return m_parent;
}

const std::vector<Ref<Node>>& Node::getChildren() const
{
    return m_children;
}

Node* Node::getChildByTag(int tag) const
{
    // Looks at direct children only; where tags repeat, the first in drawing order is returned.
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    return found == m_children.end() ? nullptr : found->get();
}

bool Node::isRunning() const
{
    return m_scene != nullptr;
}

Scene* Node::getScene() const
{
    return m_scene;
}

void Node::place(const Placement& placement)
{
    // An absent field is replaced by the present value, so change() finds no difference and notes
    // nothing.
    change(m_position, placement.at.value_or(m_position));
    change(m_anchor, placement.anchor.value_or(m_anchor));
    change(m_scale, placement.scale.value_or(m_scale));
    change(m_rotation, placement.rotation.value_or(m_rotation));
    change(m_visible, placement.visible.value_or(m_visible));
    m_tag = placement.tag.value_or(m_tag);
    setColor(placement.tint.value_or(m_color));
    setOpacity(placement.opacity.value_or(getOpacity()));
    setZOrder(placement.z.value_or(m_z));
}

int Node::getTag() const
{
    return m_tag;
}

void Node::setTag(int tag)
{
    m_tag = tag;
}

int Node::getZOrder() const
{
    return m_z;
}

void Node::setZOrder(int z)
{
    // Without a parent only z is stored. The arrival number stays, so a node moved from z 0 to 1
    // and back regains its place among its siblings.
    if (std::exchange(m_z, z) != z && m_parent) {
        m_parent->insertChild(m_parent->extractChild(*this));
        noteChange();
    }
}

void Node::runAction(Action action, int tag)
{
    if (action)
        stage().scheduler.run(*this, std::move(action), tag);
}

void Node::stopActionsByTag(int tag)
{
    stage().scheduler.stop(*this, tag);
}

void Node::stopAllActions()
{
    // Destructors call this, and a node may outlive the engine.
    if (Stage* current = Stage::current())
        current->scheduler.stop(*this, std::nullopt);
}

bool Node::hasAction(int tag) const
{
    return stage().scheduler.isRunning(*this, tag);
}

void Node::schedule(std::function<void(float)> selector)
{
    stage().scheduler.schedule(*this, std::move(selector));
}

void Node::listen(std::string_view name, Callback handler)
{
    stage().events.listen(*this, name, std::move(handler));
}

void Node::setTouchEnabled(bool enabled)
{
    m_touchEnabled = enabled;
}

void Node::setKeyEnabled(bool enabled)
{
    m_keyEnabled = enabled;
}

void Node::setTouchBlocked(bool blocked)
{
    m_touchBlocked = blocked;
}

bool Node::onTouchBegan(const Touch&)
{
    return false;
}

void Node::onTouchMoved(const Touch&) {}

void Node::onTouchEnded(const Touch&) {}

void Node::onTouchCancelled(const Touch&) {}

void Node::onKeyPressed(Key) {}

void Node::onKeyReleased(Key) {}

} // namespace engine
