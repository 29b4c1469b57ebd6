/*
 * Links the open scopes into a chain through one shared pointer, and holds removed nodes in a
 * shared list until that chain is empty. Scopes must end in the reverse order of their creation,
 * as local variables do.
 */
#include "engine/scene/CallbackScope.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {

const CallbackScope* innermost = nullptr;
std::vector<Ref<Node>> removedNodes;

} // namespace

CallbackScope::CallbackScope() : m_outer(std::exchange(innermost, this)) {}

CallbackScope::CallbackScope(const Node& owner) : m_outer(std::exchange(innermost, this)), m_scene(owner.getScene()) {}

CallbackScope::~CallbackScope()
{
    innermost = m_outer;
    // A destructor may remove further nodes.
    while (!innermost && !removedNodes.empty())
        std::exchange(removedNodes, {});
}

bool CallbackScope::isOpen()
{
    return innermost != nullptr;
}

// A scope opened without an owner gives null, even inside one that has a scene.
const Scene* CallbackScope::currentScene()
{
    return innermost ? innermost->m_scene : nullptr;
}

void CallbackScope::freeLater(Ref<Node> node)
{
    removedNodes.push_back(std::move(node));
}

} // namespace engine
