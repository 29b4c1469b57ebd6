/*
 * Makes two star effects from one set of particle settings: the full burst, and a sparkle that
 * overrides count, rate, speed, life and sizes.
 */
#include "core/ui/StarBurst.h"

#include "core/ui/Layout.h"
#include "engine/scene/ParticleSystem.h"

namespace quillo {

namespace {

ParticleSettings firework(int stars)
{
    // 5000 a second for 0.07 seconds allows 350 stars, so for smaller counts `stars` is the limit.
    // The shortest life, 0.75 - 0.5 = 0.25 seconds, outlasts the emission, so no place is freed
    // for a further star.
    return {
        .image = "StarParticle.png",
        .maxParticles = stars,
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
    };
}

} // namespace

Ref<Node> makeStarBurst(int stars)
{
    auto burst = make<ParticleSystem>(firework(stars));
    burst->setScale(upright());
    return burst;
}

Ref<Node> makeSparkle()
{
    ParticleSettings settings = firework(5);
    settings.emissionRate = 1000;
    settings.speed = {250, 150};
    settings.life = {0.2, 0.3};
    settings.startSize = {25, 5};
    settings.endSize = {10, 0};
    return make<ParticleSystem>(settings);
}

} // namespace quillo
