#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Label;

/// A button of a Menu, anchored at its centre. Its hit area is its content under its full transform, not its children.
/// Its opacity and its tint multiply into everything under it, so a button made of many nodes dims as one.
class MenuItem : public Node {
public:
    using Handler = std::function<void(MenuItem& item)>;

    explicit MenuItem(Handler onPressed);

    bool isEnabled() const;
    virtual void setEnabled(bool enabled);
    bool isSelected() const;
    void setHandler(Handler onPressed);

    /// The menu calls these two, always as a pair, as a touch comes onto the item and leaves it.
    virtual void selected();
    virtual void unselected();
    /// Runs the handler, if the item is enabled.
    void activate();

private:
    Handler m_onPressed;
    bool m_enabled = true;
    bool m_selected = false;
};

/// An item made of one node for each of its states, any of which may be null. It is the size of the normal one, and
/// all are laid with their bottom-left corner on its own, at z 0.
class MenuItemSprite : public MenuItem {
public:
    MenuItemSprite(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled, Handler onPressed);

    Node* getNormalImage() const;
    Node* getSelectedImage() const;
    Node* getDisabledImage() const;
    void setNormalImage(Ref<Node> image);
    void setSelectedImage(Ref<Node> image);
    void setDisabledImage(Ref<Node> image);

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    void replaceImage(Ref<Node>& slot, Ref<Node> image);
    void showCurrentImage();

    Ref<Node> m_normalImage;
    Ref<Node> m_selectedImage;
    Ref<Node> m_disabledImage;
};

/// An item made of two pictures; an empty name gives no picture.
class MenuItemImage : public MenuItemSprite {
public:
    MenuItemImage(std::string_view normal, std::string_view selected, Handler onPressed);
};

/// A text that acts as a button, and swells a little while it is pressed.
class MenuItemLabel : public MenuItem {
public:
    MenuItemLabel(Ref<Label> label, Handler onPressed);

    void selected() override;
    void unselected() override;

private:
    void swellTo(Scale scale);

    Scale m_restingScale;
};

} // namespace engine
