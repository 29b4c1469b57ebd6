#pragma once

#include "engine/scene/Node.h"

#include <memory>

namespace engine {

class Outline;

/// Plain shapes, given in the node's own space.
class DrawNode : public Node {
public:
    /// A line that reaches `radius` to either side.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color);
    void drawRoundedRect(const Rect& rect, float cornerRadius, Color color);

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    struct Shape {
        std::shared_ptr<const Outline> outline;
        Color color;
    };

    std::vector<Shape> m_shapes;
};

} // namespace engine
