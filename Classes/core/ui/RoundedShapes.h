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
    /// The same for a large opaque shape, as a panel: its middle is a plain box, which costs the renderer no outline,
    /// and only its rounded ends are shapes. Without a round bottom, the bottom corners are square.
    void addPlate(const Rect& rect, float corner, Color color, bool roundBottom = true);
    void clearShapes();

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    struct Shape {
        std::shared_ptr<const engine::Outline> outline; ///< None for a plain box.
        Rect box;
        Color color;
    };

    std::vector<Shape> m_shapes;
};

} // namespace quillo
