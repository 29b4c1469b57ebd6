#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Platform;
class SceneSwitcher;
class TextField;

/// Takes touches, keys and typed text to the nodes of the running scene.
class InputRouter {
public:
    InputRouter(Platform& platform, const SceneSwitcher& scenes);

    void deliver(const InputEvent& event);
    /// Ends the touch in progress; the rest of it goes nowhere.
    void cancelTouch();
    /// Cancels the touch in progress if its node may no longer have it.
    void cancelLostTouch();

    TextField* keyboardOwner() const { return m_keyboardOwner; }
    void setKeyboardOwner(TextField* field);

    /// Takes the touch and the keyboard from the node without telling it.
    void forget(const Node& node);

private:
    using NodeFlag = bool Node::*;

    void beginTouch(Vec2 location);
    void dragTo(Vec2 location);
    void endTouch(Vec2 location);
    void edit(Key key);
    void sendKey(void (Node::*handler)(Key), Key key);

    bool isOpen() const;
    bool mayTouch(const Node& node) const;
    std::vector<Ref<Node>> frontToBack(NodeFlag wanted) const;
    static void collectInDrawingOrder(Node& node, NodeFlag wanted, std::vector<Ref<Node>>& found);

    Platform& m_platform;
    const SceneSwitcher& m_scenes;
    Node* m_touchOwner = nullptr;
    Vec2 m_touchLocation;
    TextField* m_keyboardOwner = nullptr;
};

} // namespace engine
