#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {

/// A value drawn anew for each particle, up to `variance` either side of `mean`.
struct Varied {
    float mean = 0;
    float variance = 0;
};

struct ParticleSettings {
    std::string image;
    int maxParticles = 0;
    float emissionRate = 0; ///< Particles a second.
    float duration = 0;     ///< Seconds of emission.
    Vec2 positionVariance = {};
    Varied angle = {}; ///< Degrees, anticlockwise from the right.
    Varied speed = {};
    Vec2 gravity = {};
    Varied life = {};
    Varied startSize = {};
    Varied endSize = {};
    Varied startSpin = {};
    Varied endSpin = {};
    Color startColor = {};
    Color endColor = {};
};

/// A burst of additive particles under gravity. They follow the node's transform, and it removes itself when the last
/// one has gone.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(ParticleSettings settings);

protected:
    void draw(Canvas& canvas, const DrawState& state) override;
};

} // namespace engine
