#pragma once

#include "core/Prelude.h"

namespace quillo {

/// A button whose labels and icons sink with its face while it is pressed.
class CMenuItemImage : public MenuItemSprite {
public:
    static constexpr Vec2 DefaultPressOffset{0, -10};

    /// An empty file name gives no image.
    static Ref<CMenuItemImage> create(std::string_view normal, std::string_view selected, Handler onPressed = {},
                                      Vec2 pressOffset = DefaultPressOffset);
    static Ref<CMenuItemImage> create(std::string_view normal, std::string_view selected, std::string_view disabled,
                                      Handler onPressed, Vec2 pressOffset);

    CMenuItemImage(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled, Handler onPressed, Vec2 pressOffset);

    /// Adds a child that moves by the press offset while the button is held.
    template <class T>
    T* addCustomChild(Ref<T> child, const Placement& placement = {})
    {
        m_customChildren.push_back(child);
        return addChild(std::move(child), placement);
    }

    void setNormalSpriteFrame(std::string_view image);
    void setSelectedSpriteFrame(std::string_view image);
    void setDisabledSpriteFrame(std::string_view image);

    /// While the button is not held.
    void setPressOffset(Vec2 offset) { m_pressOffset = offset; }

    void selected() override;
    void unselected() override;

private:
    void moveCustomChildren(Vec2 offset);

    Vec2 m_pressOffset;
    std::vector<Ref<Node>> m_customChildren;
};

} // namespace quillo
