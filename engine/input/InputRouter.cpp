/*
 * Routes input events to nodes of the running scene. A touch is offered front to back until one
 * node claims it, and that node then gets every move and the end or cancellation; keys go to all
 * key-enabled nodes, and text goes to the field that has the keyboard. Nothing is delivered while
 * no scene runs or while scenes are changing. Both owners are plain pointers, so a node must be
 * passed to forget() before it goes away.
 */
#include "engine/input/InputRouter.h"

#include "engine/platform/Platform.h"
#include "engine/scene/CallbackScope.h"
#include "engine/scene/SceneSwitcher.h"
#include "engine/scene/TextField.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// The farthest that a drag goes between two of its points, so that it cannot jump over a target.
constexpr float LongestMove = 16;

} // namespace

InputRouter::InputRouter(Platform& platform, const SceneSwitcher& scenes) : m_platform(platform), m_scenes(scenes) {}

void InputRouter::deliver(const InputEvent& event)
{
    // Comes before the isOpen() test: when the scene has closed, mayTouch() fails too, and the
    // owner still gets its cancellation.
    cancelLostTouch();
    if (!isOpen())
        return;

    using enum InputEvent::Kind;
    switch (event.kind) {
    case TouchBegan: beginTouch(event.location); break;
    case TouchMoved: dragTo(event.location); break;
    case TouchEnded: endTouch(event.location); break;
    case TouchCancelled: cancelTouch(); break;
    case KeyPressed:
        // The field edits first, so a handler that hands the keyboard to another field does not
        // make that field act on this same key.
        edit(event.key);
        sendKey(&Node::onKeyPressed, event.key);
        break;
    case KeyReleased: sendKey(&Node::onKeyReleased, event.key); break;
    case Text:
        if (m_keyboardOwner)
            m_keyboardOwner->insertText(event.text);
        break;
    default: break;
    }
}

void InputRouter::beginTouch(Vec2 location)
{
    // A touch that begins before the last one ended closes the old one, so its owner is not left
    // waiting.
    cancelTouch();
    if (m_keyboardOwner && !m_keyboardOwner->covers(location))
        m_keyboardOwner->detachKeyboard();

    m_touchLocation = location;
    const CallbackScope wholeOffer;
    // The list holds references, so a node lives on when a handler removes it. Handlers can also
    // change flags and parents, hence the fresh mayTouch() for each node.
    for (const Ref<Node>& node : frontToBack(&Node::m_touchEnabled)) {
        if (!mayTouch(*node))
            continue;
        const CallbackScope scope(*node);
        if (node->onTouchBegan({location})) {
            // A handler may take its own node out of the scene. The touch still counts as claimed,
            // but the rest of it goes nowhere.
            m_touchOwner = node->isRunning() ? node.get() : nullptr;
            return;
        }
    }
}

void InputRouter::dragTo(Vec2 location)
{
    const Vec2 from = m_touchLocation;
    // A drag of 40 units gives ceil(40 / 16) = 3 moves, at one third, two thirds and the full way.
    // At least one is sent, even for no distance.
    const int moves = std::max(1, static_cast<int>(std::ceil(from.distanceTo(location) / LongestMove)));
    for (int left = moves - 1; left >= 0 && m_touchOwner; --left) {
        const CallbackScope scope(*m_touchOwner);
        // Counting `left` down to 0 makes the last point exactly `location`, which endTouch()
        // compares against.
        m_touchLocation = location + (from - location) * static_cast<float>(left) / static_cast<float>(moves);
        m_touchOwner->onTouchMoved({m_touchLocation});
        // The handler may have disabled or blocked its node; the cancellation empties
        // m_touchOwner, and that ends the loop.
        cancelLostTouch();
    }
}

void InputRouter::endTouch(Vec2 location)
{
    if (location != m_touchLocation)
        dragTo(location);
    // Read only after dragTo(), which may have cancelled the touch. Emptied before the callback,
    // so that a cancelTouch() from inside it does nothing.
    if (Node* owner = std::exchange(m_touchOwner, nullptr)) {
        const CallbackScope scope(*owner);
        owner->onTouchEnded({location});
    }
}

void InputRouter::cancelTouch()
{
    if (Node* owner = std::exchange(m_touchOwner, nullptr)) {
        const CallbackScope scope(*owner);
        owner->onTouchCancelled({m_touchLocation});
    }
}

void InputRouter::cancelLostTouch()
{
    if (m_touchOwner && !mayTouch(*m_touchOwner))
        cancelTouch();
}

void InputRouter::edit(Key key)
{
    if (!m_keyboardOwner)
        return;
    if (key == Key::Backspace)
        m_keyboardOwner->deleteBackward();
    else
        m_keyboardOwner->detachKeyboard();
}

void InputRouter::sendKey(void (Node::*handler)(Key), Key key)
{
    const CallbackScope wholeRound;
    // No node can claim a key, and m_touchBlocked does not hold it back. The conditions are tested
    // again at each node, since an earlier handler may have changed them.
    for (const Ref<Node>& node : frontToBack(&Node::m_keyEnabled)) {
        if (isOpen() && node->isRunning() && node->m_keyEnabled) {
            const CallbackScope scope(*node);
            (node.get()->*handler)(key);
        }
    }
}

void InputRouter::setKeyboardOwner(TextField* field)
{
    m_keyboardOwner = field;
    m_platform.setTextInput(field != nullptr);
}

void InputRouter::forget(const Node& node)
{
    if (m_touchOwner == &node)
        m_touchOwner = nullptr;
    // Goes through the setter so that the platform's text input is switched off as well.
    if (m_keyboardOwner == &node)
        setKeyboardOwner(nullptr);
}

bool InputRouter::isOpen() const
{
    return m_scenes.running() && !m_scenes.isChanging();
}

bool InputRouter::mayTouch(const Node& node) const
{
    // A blocked node shuts out its whole subtree, itself included.
    for (const Node* above = &node; above; above = above->m_parent) {
        if (above->m_touchBlocked)
            return false;
    }
    return isOpen() && node.isRunning() && node.m_touchEnabled;
}

std::vector<Ref<Node>> InputRouter::frontToBack(NodeFlag wanted) const
{
    std::vector<Ref<Node>> nodes;
    // Needs a running scene, which deliver() has made sure of through isOpen().
    collectInDrawingOrder(*m_scenes.running(), wanted, nodes);
    std::ranges::reverse(nodes);
    return nodes;
}

void InputRouter::collectInDrawingOrder(Node& node, NodeFlag wanted, std::vector<Ref<Node>>& found)
{
    // Relies on children being sorted by m_z. Those at -1, 0 and 2 give -1, the node itself, 0, 2,
    // which frontToBack() turns round. The second loop goes on where the first stopped.
    auto child = node.m_children.begin();
    for (; child != node.m_children.end() && (*child)->m_z < 0; ++child)
        collectInDrawingOrder(**child, wanted, found);
    if (node.*wanted)
        found.emplace_back(&node);
    for (; child != node.m_children.end(); ++child)
        collectInDrawingOrder(**child, wanted, found);
}

} // namespace engine
