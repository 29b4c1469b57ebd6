#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

#include <memory>

namespace engine {

class Outline;

/// Shows a share of a picture, anchored at its centre. It starts at 0 %.
class ProgressTimer : public Node {
public:
    enum class Type {
        Radial, ///< Sweeps clockwise from the top.
        Bar,    ///< Fills sideways from its midpoint.
    };

    explicit ProgressTimer(std::string_view image, Type type = Type::Radial);

    float getPercentage() const;
    /// Clamped to 0..100.
    void setPercentage(float percentage);
    /// Where a bar grows from, as a share of its width: 0 is the left end (the default), 1 the right.
    void setMidpoint(float x);

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    ImageUse m_image;
    Type m_type = Type::Radial;
    float m_percentage = 0;
    float m_midpoint = 0;
    std::shared_ptr<const Outline> m_sweep; ///< Kept from frame to frame, so that canvases compare equal.
};

} // namespace engine
