#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// One frame, recorded as a list of drawing commands in design coordinates. Nodes fill it, a platform shows it, and two
/// equal canvases are the same picture, which is how a still screen is not drawn again.
class Canvas {
public:
    void clear();

    /// What is drawn between these two calls is laid over the picture as a whole, at `opacity` (0 to 255).
    void beginGroup(int opacity);
    void endGroup();

    bool operator==(const Canvas& other) const;
};

} // namespace engine
