#pragma once

#include "engine/render/Image.h"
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

private:
    struct Particle {
        Vec2 start;
        Vec2 velocity;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        float startSpin = 0;
        float endSpin = 0;
        float age = 0;
    };

    void step(float seconds);
    void emit();

    ParticleSettings m_settings;
    ImageUse m_image;
    std::vector<Particle> m_particles;
    float m_elapsed = 0;
    float m_due = 0; ///< The part of a particle that the last step left over.
};

} // namespace engine
