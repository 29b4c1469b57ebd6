/*
 * Implements pressable items that keep an enabled and a selected flag and show them in their own
 * way. The base class stores the flags and runs the handler; the picture item shows one of up to
 * three child nodes, and the text item runs a scale action. Overrides call the base first, because
 * showCurrentImage() reads the flags that it sets.
 */
#include "engine/scene/MenuItem.h"

#include "engine/actions/Actions.h"
#include "engine/scene/CallbackScope.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

constexpr float SwellFactor = 1.1F;
constexpr float SwellSeconds = 0.1F;
// Differs from NoTag (-1), so stopping a swell leaves untagged actions running.
constexpr int SwellTag = -2;

Ref<Node> pictureOf(std::string_view image)
{
    return image.empty() ? nullptr : make<Sprite>(image);
}

} // namespace

MenuItem::MenuItem(Handler onPressed) : m_onPressed(std::move(onPressed))
{
    setAnchorPoint({0.5, 0.5});
    passLooksDown();
}

bool MenuItem::isEnabled() const
{
    return m_enabled;
}

void MenuItem::setEnabled(bool enabled)
{
    m_enabled = enabled;
}

bool MenuItem::isSelected() const
{
    return m_selected;
}

void MenuItem::setHandler(Handler onPressed)
{
    m_onPressed = std::move(onPressed);
}

void MenuItem::selected()
{
    m_selected = true;
}

void MenuItem::unselected()
{
    m_selected = false;
}

void MenuItem::activate()
{
    if (!m_enabled || !m_onPressed)
        return;
    // A handler may remove this item. While a scope is open, removeFromParent() passes the node to
    // freeLater(), so it is not freed in the middle of the call.
    const CallbackScope scope(*this);
    // A copy, because the handler may set another.
    const Handler onPressed = m_onPressed;
    onPressed(*this);
}

MenuItemSprite::MenuItemSprite(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled, Handler onPressed)
    : MenuItem(std::move(onPressed))
{
    setNormalImage(std::move(normal));
    setSelectedImage(std::move(selected));
    setDisabledImage(std::move(disabled));
}

Node* MenuItemSprite::getNormalImage() const
{
    return m_normalImage.get();
}

Node* MenuItemSprite::getSelectedImage() const
{
    return m_selectedImage.get();
}

Node* MenuItemSprite::getDisabledImage() const
{
    return m_disabledImage.get();
}

void MenuItemSprite::setNormalImage(Ref<Node> image)
{
    // The size is read before the move below empties `image`. A null picture gives the item size
    // zero.
    setContentSize(image ? image->getContentSize() : Size{});
    replaceImage(m_normalImage, std::move(image));
}

void MenuItemSprite::setSelectedImage(Ref<Node> image)
{
    replaceImage(m_selectedImage, std::move(image));
}

void MenuItemSprite::setDisabledImage(Ref<Node> image)
{
    replaceImage(m_disabledImage, std::move(image));
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    showCurrentImage();
}

void MenuItemSprite::replaceImage(Ref<Node>& slot, Ref<Node> image)
{
    // The slot is updated first, so the test below sees which states still use the old node. If
    // one node serves normal and selected, replacing the normal one leaves it in place for
    // selected.
    const Ref<Node> previous = std::exchange(slot, image);
    // One node may stand for several states.
    if (previous && previous != m_normalImage && previous != m_selectedImage && previous != m_disabledImage)
        previous->removeFromParent();
    // A node that already serves another state is a child here; adding it again would first remove
    // it and end its actions.
    if (image && image->getParent() != this)
        addChild(std::move(image), {.anchor = {0, 0}, .z = 0});
    showCurrentImage();
}

// Disabled wins over selected, and a state without a node of its own falls back to the normal one.
void MenuItemSprite::showCurrentImage()
{
    Node* current = m_normalImage.get();
    if (!isEnabled() && m_disabledImage)
        current = m_disabledImage.get();
    else if (isEnabled() && isSelected() && m_selectedImage)
        current = m_selectedImage.get();

    // Nodes are compared, not slots, so one that fills two slots gets the same answer both times.
    for (Node* image : {m_normalImage.get(), m_selectedImage.get(), m_disabledImage.get()}) {
        if (image)
            image->setVisible(image == current);
    }
}

MenuItemImage::MenuItemImage(std::string_view normal, std::string_view selected, Handler onPressed)
    : MenuItemSprite(pictureOf(normal), pictureOf(selected), nullptr, std::move(onPressed))
{}

MenuItemLabel::MenuItemLabel(Ref<Label> label, Handler onPressed) : MenuItem(std::move(onPressed))
{
    setContentSize(label->getContentSize());
    // The centre comes from the item's own size, so `label` is not read after the move.
    addChild(std::move(label), {.at = getContentSize().centre(), .anchor = {0.5, 0.5}});
}

void MenuItemLabel::selected()
{
    MenuItem::selected();
    // While a swell runs, the current scale is only partway, so the earlier resting scale is kept.
    // With a rest of 1, a press at 1.05 still aims for 1.1, not 1.155.
    if (!hasAction(SwellTag))
        m_restingScale = getScale();
    swellTo(m_restingScale * SwellFactor);
}

void MenuItemLabel::unselected()
{
    MenuItem::unselected();
    swellTo(m_restingScale);
}

void MenuItemLabel::swellTo(Scale scale)
{
    stopActionsByTag(SwellTag);
    runAction(act::scaleTo(SwellSeconds, scale), SwellTag);
}

} // namespace engine
