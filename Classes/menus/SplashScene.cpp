/*
 * Wraps a SplashLayer in a scene; building it starts the splash sequence.
 */
#include "menus/SplashScene.h"

#include "menus/SplashLayer.h"

namespace quillo {

SplashScene::SplashScene()
{
    addChild(engine::make<SplashLayer>());
}

} // namespace quillo
