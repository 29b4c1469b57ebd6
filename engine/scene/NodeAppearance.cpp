/*
 * Holds a node's geometry and looks, and works out where and how it is drawn. The setters go
 * through change(), so setting an equal value does not count as a change. getTransformToParent()
 * folds position, anchor, scale and rotation into one matrix, on which world transforms, hit tests
 * and drawing all rest. It is computed anew on each call. visit() walks the subtree and combines
 * each node's matrix and color with those handed down.
 */
#include "engine/scene/Node.h"

#include "engine/app/Director.h"
#include "engine/base/ColorMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Vec2 Node::getPosition() const
{
    return m_position;
}

void Node::setPosition(Vec2 position)
{
    change(m_position, position);
}

void Node::setPositionX(float x)
{
    change(m_position, {x, m_position.y});
}

void Node::setPositionY(float y)
{
    change(m_position, {m_position.x, y});
}

Vec2 Node::getAnchorPoint() const
{
    return m_anchor;
}

void Node::setAnchorPoint(Vec2 anchor)
{
    change(m_anchor, anchor);
}

Size Node::getContentSize() const
{
    return m_contentSize;
}

void Node::setContentSize(Size size)
{
    change(m_contentSize, size);
}

Scale Node::getScale() const
{
    return m_scale;
}

void Node::setScale(Scale scale)
{
    change(m_scale, scale);
}

void Node::setScaleX(float x)
{
    change(m_scale, {x, m_scale.y});
}

void Node::setScaleY(float y)
{
    change(m_scale, {m_scale.x, y});
}

float Node::getRotation() const
{
    return m_rotation;
}

void Node::setRotation(float degrees)
{
    change(m_rotation, degrees);
}

void Node::coverDesignArea()
{
    m_contentSize = director().getDesignSize();
    m_anchor = {0.5, 0.5};
    // Makes getTransformToParent() add the pivot back, so the position means the bottom-left
    // corner although the anchor is the middle.
    m_placedByCorner = true;
    noteChange();
}

Rect Node::getBoundingBox() const
{
    return getTransformToParent().apply(Rect{{}, m_contentSize});
}

Transform Node::getTransformToParent() const
{
    Transform transform{.a = m_scale.x, .d = m_scale.y};
    if (m_rotation != 0) {
        const float radians = m_rotation * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        // Scale applies first, then rotation. Positive angles turn clockwise: at 90 degrees, (1,
        // 0) goes to (0, -1).
        transform = Transform{.a = cosine, .b = -sine, .c = sine, .d = cosine} * transform;
    }
    const Vec2 pivot{m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
    // Puts the corner where the pivot lands on the position. For size 100 by 50, a centred anchor,
    // scale 2 and position (200, 100), the scaled pivot is (100, 50), so the corner is at (100,
    // 50). Placed by corner at (0, 0), it is at (-50, -25), and the middle stays at (50, 25).
    const Vec2 corner = m_position + ((m_placedByCorner ? pivot : Vec2{}) - transform.apply(pivot));
    transform.tx = corner.x;
    transform.ty = corner.y;
    return transform;
}

Transform Node::getTransformToWorld() const
{
    return m_parent ? m_parent->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

Vec2 Node::toNodeSpace(Vec2 worldPoint) const
{
    return getTransformToWorld().inverse().apply(worldPoint);
}

Vec2 Node::toWorldSpace(Vec2 nodePoint) const
{
    return getTransformToWorld().apply(nodePoint);
}

bool Node::covers(Vec2 worldPoint) const
{
    return Rect{{}, m_contentSize}.contains(toNodeSpace(worldPoint));
}

bool Node::isVisible() const
{
    return m_visible;
}

void Node::setVisible(bool visible)
{
    change(m_visible, visible);
}

bool Node::isShown() const
{
    return m_visible && (!m_parent || m_parent->isShown());
}

int Node::getOpacity() const
{
    return m_color.a;
}

void Node::setOpacity(int opacity)
{
    // Clamping comes before the narrowing, since 300 cast straight to a byte would become 44.
    change(m_color.a, static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)));
}

Color Node::getColor() const
{
    return {m_color.r, m_color.g, m_color.b};
}

void Node::setColor(Color color)
{
    // The alpha passed in is ignored, because that channel holds the opacity.
    change(m_color, {color.r, color.g, color.b, m_color.a});
}

void Node::passLooksDown()
{
    change(m_passesLooksDown, true);
}

bool Node::passesLooksDown() const
{
    return m_passesLooksDown;
}

Node::DrawState Node::getDrawState(const DrawState& parent) const
{
    return {parent.toWorld * getTransformToParent(), parent.color * m_color};
}

void Node::visit(Canvas& canvas, const DrawState& parent)
{
    if (!m_visible)
        return;
    const DrawState own = getDrawState(parent);
    // The transform always goes down, the node's own color only after passLooksDown(). Otherwise
    // the color received from above goes on unchanged, so a faded plain node does not fade its
    // children.
    const DrawState passedDown{own.toWorld, m_passesLooksDown ? own.color : parent.color};

    // Relies on m_children being sorted by z: the first loop stops at the first child with z 0 or
    // more, and the second carries on from there.
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child)
        (*child)->visit(canvas, passedDown);
    draw(canvas, own);
    for (; child != m_children.end(); ++child)
        (*child)->visit(canvas, passedDown);
}

void Node::draw(Canvas&, const DrawState&) {}

} // namespace engine
