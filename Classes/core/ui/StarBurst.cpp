#include "core/ui/StarBurst.h"

#include "core/ui/Layout.h"
#include "engine/scene/ParticleSystem.h"

namespace quillo {

Ref<Node> makeStarBurst()
{
    auto burst = make<ParticleSystem>(ParticleSettings{
        .image = "StarParticle.png",
        .maxParticles = 100,
        .emissionRate = 5000,
        .duration = 0.07,
        .positionVariance = {50, 0},
        .angle = {90, 153.59},
        .speed = {350, 50},
        .gravity = {0, -250},
        .life = {0.75, 0.5},
        .startSize = {60, 10},
        .endSize = {20, 0},
        .startSpin = {0, 45},
        .endSpin = {90, 90},
        .startColor = colors::White,
        .endColor = {255, 255, 255, 0},
    });
    burst->setScale(upright());
    return burst;
}

} // namespace quillo
