/*
 * Turns one touch at a time into the selecting and pressing of child items. Every event is
 * hit-tested through itemAt(). Only select() writes m_selected, which keeps selected() and
 * unselected() paired.
 */
#include "engine/scene/Menu.h"

namespace engine {

Menu::Menu()
{
    setTouchEnabled(true);
}

bool Menu::isEnabled() const
{
    return m_enabled;
}

void Menu::setEnabled(bool enabled)
{
    m_enabled = enabled;
}

bool Menu::onTouchBegan(const Touch& touch)
{
    select(itemAt(touch.location));
    return static_cast<bool>(m_selected);
}

void Menu::onTouchMoved(const Touch& touch)
{
    select(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch)
{
    // This Ref keeps the item once select(nullptr) has dropped the menu's own.
    const Ref<MenuItem> pressed = m_selected;
    select(nullptr);
    if (pressed && pressed.get() == itemAt(touch.location))
        pressed->activate();
}

void Menu::onTouchCancelled(const Touch&)
{
    select(nullptr);
}

void Menu::onLeaveScene()
{
    select(nullptr);
}

MenuItem* Menu::itemAt(Vec2 location) const
{
    if (!m_enabled || !isShown())
        return nullptr;
    // The loop has no early exit: children come in drawing order, so the last match is in front.
    MenuItem* frontmost = nullptr;
    for (const Ref<Node>& child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isVisible() && item->isEnabled() && item->covers(location))
            frontmost = item;
    }
    return frontmost;
}

void Menu::select(MenuItem* item)
{
    if (item == m_selected.get())
        return;
    // m_selected changes before either item is told.
    if (const Ref<MenuItem> previous = std::exchange(m_selected, Ref(item)))
        previous->unselected();
    if (item)
        item->selected();
}

} // namespace engine
