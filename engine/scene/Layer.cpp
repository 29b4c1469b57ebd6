/*
 * Sizes the node to the design area once, at construction.
 */
#include "engine/scene/Layer.h"

namespace engine {

Layer::Layer()
{
    coverDesignArea();
}

} // namespace engine
