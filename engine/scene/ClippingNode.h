#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil is opaque or, when inverted, only where it is clear.
/// The stencil is placed like a child, but is never seen.
class ClippingNode : public Node {
public:
    enum class Mode { Normal, Inverted };

    explicit ClippingNode(Ref<Node> stencil, Mode mode = Mode::Normal);

    Node* getStencil() const;

    void visit(Canvas& canvas, const DrawState& parent) override;

private:
    Ref<Node> m_stencil;
    Mode m_mode = Mode::Normal;
};

} // namespace engine
