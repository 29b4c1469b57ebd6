#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/input/Input.h"
#include "engine/scene/Placement.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Canvas;
class Scene;

/// A member of the scene graph. A plain node draws nothing, has size zero, and scales and turns about its position.
///
/// A parent owns its children. Actions, selectors and listeners wait until the node is in a running scene, and end when
/// it is removed. A node may be removed from inside its own callback: it is freed only after that has returned.
class Node : public RefCounted {
public:
    static constexpr int NoTag = -1;

    Node();
    ~Node() override;

    // Tree. Children draw by z, then in the order added; those at z >= 0 over their parent.

    /// Returns the child, for the caller to keep as an observing pointer.
    template <class T>
    T* addChild(Ref<T> child, const Placement& placement = {})
    {
        T* added = child.get();
        adopt(std::move(child), placement);
        return added;
    }
    /// Stops the actions, selectors and listeners of the whole subtree. Does nothing without a parent.
    void removeFromParent();
    void removeAllChildren();
    Node* getParent() const;
    /// In drawing order.
    const std::vector<Ref<Node>>& getChildren() const;
    Node* getChildByTag(int tag) const;
    /// Whether the node is in a running scene. An incoming scene runs from the start of its transition.
    bool isRunning() const;
    /// The running scene that the node is in, if any.
    Scene* getScene() const;

    void place(const Placement& placement);
    int getTag() const;
    void setTag(int tag);
    int getZOrder() const;
    void setZOrder(int z);

    // Geometry. A position is that of the anchor, counted from the bottom-left corner of the parent's unscaled content.

    Vec2 getPosition() const;
    void setPosition(Vec2 position);
    void setPositionX(float x);
    void setPositionY(float y);
    /// As a share of the content size: (0.5, 0.5) is the centre.
    Vec2 getAnchorPoint() const;
    void setAnchorPoint(Vec2 anchor);
    Size getContentSize() const;
    void setContentSize(Size size);
    Scale getScale() const;
    void setScale(Scale scale);
    void setScaleX(float x);
    void setScaleY(float y);
    /// Degrees, clockwise.
    float getRotation() const;
    void setRotation(float degrees);

    /// In the parent's space, with the node's own scale and rotation, without its children.
    Rect getBoundingBox() const;
    Transform getTransformToParent() const;
    Transform getTransformToWorld() const;
    Vec2 toNodeSpace(Vec2 worldPoint) const;
    Vec2 toWorldSpace(Vec2 nodePoint) const;
    /// Whether the point lies on the node's own content, under its full transform.
    bool covers(Vec2 worldPoint) const;

    // Looks. Visibility passes down to the children; opacity and tint do not, except from a menu item.

    bool isVisible() const;
    void setVisible(bool visible);
    /// Whether this node and all above it are visible.
    bool isShown() const;
    /// 0 to 255; other values are clamped.
    int getOpacity() const;
    void setOpacity(int opacity);
    /// The tint, which multiplies what is drawn.
    Color getColor() const;
    void setColor(Color color);
    /// Whether the tint and opacity multiply into the children too.
    bool passesLooksDown() const;

    // Time. Of two actions that change the same thing, the one started later wins.

    void runAction(Action action, int tag = NoTag);
    /// Stops all with that tag, also from inside one of them.
    void stopActionsByTag(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    /// Calls `selector` once in every step, after the actions, with the step's length in seconds.
    void schedule(std::function<void(float)> selector);

    // Input.

    /// Hears the custom event `name` (see Events.h) for as long as this node is in a running scene.
    void listen(std::string_view name, Callback handler);
    /// Offers touches to onTouchBegan(), front to back; the first node to claim one gets its moves and its end.
    void setTouchEnabled(bool enabled);
    /// Delivers keys to onKeyPressed() and onKeyReleased().
    void setKeyEnabled(bool enabled);
    /// While set, no node of this subtree is offered a touch, and one that it holds is cancelled.
    void setTouchBlocked(bool blocked);

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    virtual void onKeyPressed(Key key);
    virtual void onKeyReleased(Key key);

    /// What a node is drawn with: its own transform and looks, combined with those passed down to it.
    struct DrawState {
        Transform toWorld;
        Color color; ///< The tint, with the opacity as its alpha.
    };

    /// Draws this subtree; `parent` holds what is passed down.
    virtual void visit(Canvas& canvas, const DrawState& parent);

    /// Counts the changes to what any node draws: while it stands, so does the picture.
    static std::uint64_t changeCount() { return s_changes; }
    /// Whatever changes what a node would draw says so here, the tree included.
    static void noteChange() { ++s_changes; }

protected:
    /// Draws the node's own content, which spans (0, 0) to its content size.
    virtual void draw(Canvas& canvas, const DrawState& state);

    /// What visit() draws this node with.
    DrawState getDrawState(const DrawState& parent) const;
    /// The node has just left its running scene. An override must leave the tree as it is.
    virtual void onLeaveScene();
    /// Makes the node as large as the design area and places it by its bottom-left corner; the anchor, now in the
    /// middle, is only what it scales and turns about.
    void coverDesignArea();
    /// Makes this node's tint and opacity multiply into everything under it.
    void passLooksDown();
    /// Sets a member that drawing reads, and notes a change if it was another.
    template <class T>
    void change(T& member, T value)
    {
        if (member == value)
            return;
        member = value;
        noteChange();
    }

private:
    friend class InputRouter;
    friend class SceneSwitcher;

    void adopt(Ref<Node> child, const Placement& placement);
    void insertChild(Ref<Node> child);
    Ref<Node> extractChild(const Node& child);
    void enterScene(Scene& scene);
    void cleanUp();

    static inline std::uint64_t s_changes = 0;

    Node* m_parent = nullptr;
    Scene* m_scene = nullptr;
    std::vector<Ref<Node>> m_children;
    int m_childrenAdded = 0;
    int m_arrival = 0; ///< Orders siblings of equal z.
    int m_z = 0;
    int m_tag = NoTag;

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    Scale m_scale;
    float m_rotation = 0;
    bool m_placedByCorner = false;

    Color m_color; ///< The tint, with the opacity as its alpha.
    bool m_visible = true;
    bool m_passesLooksDown = false;

    bool m_touchEnabled = false;
    bool m_touchBlocked = false;
    bool m_keyEnabled = false;
};

} // namespace engine
