/*
 * Puts the menu layer above a plain backdrop, and passes the versus press on to that layer.
 */
#include "menus/MenuScene.h"

#include "core/ui/Palette.h"
#include "engine/scene/ColorLayer.h"
#include "menus/MenuLayer.h"

namespace quillo {

MenuScene::MenuScene()
{
    addChild(make<ColorLayer>(palette::Backdrop));
    m_pMenuLayer = addChild(make<MenuLayer>(), {.z = 1});
}

void MenuScene::onMulriplayerButtonPressed()
{
    m_pMenuLayer->OnMultiPlayerButtonPressed();
}

} // namespace quillo
