#pragma once

#include "core/Prelude.h"

namespace quillo {

/// The life gauge's fill: a plain square that stands on its position, and whose vertical scale is the level.
class LifeBarLayer final : public Sprite {
public:
    /// The first fill of a run starts empty; a later one takes up the stored level.
    explicit LifeBarLayer(bool firstOfRun);

    float getLevel() const { return getScale().y; }
    /// Also stores it for the next puzzle, without a flush.
    void setLevel(float level);

    void setInitialScale();
    void setScaleAfterRevive();

private:
    void growTo(float level);

    float m_fStartLevel = 0;
};

} // namespace quillo
