#pragma once

#include "core/Prelude.h"

#include <memory>

namespace engine {
class Outline;
}

namespace quillo {

/// Rounded rectangles in the node's own space, drawn in the order they were added. Translucent, they fade as one piece,
/// so that none shows through another. Shapes of one size are shared, so that the renderer knows them again on the next
/// screen and keeps their pixels.
class RoundedShapes : public Node {
public:
    void addShape(const Rect& rect, float corner, Color color);
    void clearShapes();

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    struct Shape {
        std::shared_ptr<const engine::Outline> outline;
        Color color;
    };

    std::vector<Shape> m_shapes;
};

} // namespace quillo
