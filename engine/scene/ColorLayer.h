#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with one colour, which becomes its tint and opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);

protected:
    void draw(Canvas& canvas, const DrawState& state) override;
};

/// A layer that blends from one colour at its top to another at its bottom.
class GradientLayer : public Layer {
public:
    GradientLayer(Color top, Color bottom);

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    Color m_top;
    Color m_bottom;
};

} // namespace engine
