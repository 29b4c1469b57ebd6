#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;
class Scene;

/// Stands around every call from the engine into the game. Nodes removed meanwhile are freed when the outermost scope
/// ends, so no callback has its node, or any other, freed under it.
class CallbackScope {
public:
    /// For a callback of the application.
    CallbackScope();
    /// For a callback on behalf of `owner`.
    explicit CallbackScope(const Node& owner);
    ~CallbackScope();
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

    static bool isOpen();
    /// The scene on whose behalf the innermost callback runs, if any.
    static const Scene* currentScene();
    /// Keeps the node until the outermost scope ends; outside a scope, until the end of the next one.
    static void freeLater(Ref<Node> node);

private:
    const CallbackScope* m_outer = nullptr;
    const Scene* m_scene = nullptr;
};

} // namespace engine
