#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace engine {

/// Hands touches to those of its children that are menu items. It starts at (0, 0), where it adds no offset.
///
/// It claims a touch only on a visible, enabled item (opacity 0 still counts); else the touch falls through. An item's
/// handler runs on release inside it, after unselected(), and only if item and menu are still enabled.
class Menu : public Layer {
public:
    Menu();

    bool isEnabled() const;
    void setEnabled(bool enabled);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onLeaveScene() override;

private:
    /// The frontmost item that a touch there would press.
    MenuItem* itemAt(Vec2 location) const;
    void select(MenuItem* item);

    Ref<MenuItem> m_selected;
    bool m_enabled = true;
};

} // namespace engine
