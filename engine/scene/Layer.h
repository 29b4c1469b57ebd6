#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node the size of the design area. At (0, 0) it adds no offset, and it scales and turns about its middle.
class Layer : public Node {
public:
    Layer();
};

} // namespace engine
