#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a screen; see Director.
class Scene : public Node {
public:
    Scene();
};

} // namespace engine
