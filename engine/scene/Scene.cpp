/*
 * Builds a root node that covers the design area.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene::Scene()
{
    coverDesignArea();
}

} // namespace engine
