/*
 * Makes a button from picture names or ready nodes, and shifts its custom children when it is
 * pressed and released. The shift is relative, so each selected() needs its unselected(), with the
 * same press offset and both images still in place. Otherwise the children end up away from where
 * they began.
 */
#include "core/ui/CMenuItemImage.h"

namespace quillo {

namespace {

Ref<Node> spriteOrNone(std::string_view image)
{
    return image.empty() ? nullptr : make<Sprite>(image);
}

} // namespace

Ref<CMenuItemImage> CMenuItemImage::create(std::string_view normal, std::string_view selected, Handler onPressed,
                                           Vec2 pressOffset)
{
    return create(normal, selected, "", std::move(onPressed), pressOffset);
}

Ref<CMenuItemImage> CMenuItemImage::create(std::string_view normal, std::string_view selected,
                                           std::string_view disabled, Handler onPressed, Vec2 pressOffset)
{
    return make<CMenuItemImage>(spriteOrNone(normal), spriteOrNone(selected), spriteOrNone(disabled),
                                std::move(onPressed), pressOffset);
}

CMenuItemImage::CMenuItemImage(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled, Handler onPressed,
                               Vec2 pressOffset)
    : MenuItemSprite(std::move(normal), std::move(selected), std::move(disabled), std::move(onPressed)),
      m_pressOffset(pressOffset)
{}

void CMenuItemImage::setNormalSpriteFrame(std::string_view image)
{
    // The new sprite replaces the whole image node, so plates that hang on the old image do not
    // carry over.
    setNormalImage(spriteOrNone(image));
}

void CMenuItemImage::setSelectedSpriteFrame(std::string_view image)
{
    setSelectedImage(spriteOrNone(image));
}

void CMenuItemImage::setDisabledSpriteFrame(std::string_view image)
{
    setDisabledImage(spriteOrNone(image));
}

void CMenuItemImage::selected()
{
    MenuItemSprite::selected();
    moveCustomChildren(m_pressOffset);
}

void CMenuItemImage::unselected()
{
    MenuItemSprite::unselected();
    // With an offset of (0, -10), an icon at y 55 goes to 45 when pressed and returns to 55 here.
    moveCustomChildren(-m_pressOffset);
}

void CMenuItemImage::moveCustomChildren(Vec2 offset)
{
    // Without both images no face sinks, so the children stay put too.
    if (!getNormalImage() || !getSelectedImage())
        return;
    for (const Ref<Node>& child : m_customChildren)
        child->setPosition(child->getPosition() + offset);
}

} // namespace quillo
