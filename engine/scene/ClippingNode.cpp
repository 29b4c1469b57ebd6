/*
 * Draws the children and then the stencil within one canvas group, so that the stencil cuts only
 * what was painted in that group.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Canvas.h"

namespace engine {

ClippingNode::ClippingNode(Ref<Node> stencil, Mode mode) : m_stencil(std::move(stencil)), m_mode(mode) {}

Node* ClippingNode::getStencil() const
{
    return m_stencil.get();
}

void ClippingNode::visit(Canvas& canvas, const DrawState& parent)
{
    if (!isVisible())
        return;

    canvas.beginGroup(255);
    Node::visit(canvas, parent);
    canvas.beginStencil();
    // The stencil shares the children's space but starts from white, so the tint and opacity
    // handed down to this node do not alter its shape.
    if (m_stencil)
        m_stencil->visit(canvas, {parent.toWorld * getTransformToParent(), colors::White});
    canvas.endStencil(m_mode == Mode::Inverted);
    canvas.endGroup();
}

} // namespace engine
