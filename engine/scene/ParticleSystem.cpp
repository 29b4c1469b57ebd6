/*
 * Simulates and draws a burst of particles. The scheduled step() emits, ages and drops them, then
 * removes the node once emission is over and none are left. A particle stores its starting values
 * and its age, from which draw() computes place, size, spin and color afresh.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/base/ColorMath.h"
#include "engine/base/Random.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

float pick(Varied value)
{
    // A draw of 0 gives mean - variance, and 0.5 gives the mean.
    return value.mean + value.variance * (2 * chance::unit() - 1);
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : m_settings(std::move(settings)), m_image(Image::named(m_settings.image))
{
    schedule(method(this, &ParticleSystem::step));
}

void ParticleSystem::step(float seconds)
{
    // Only the part of the step inside the duration counts. At 100 a second with 0.05 s left, a
    // step of 0.1 s adds 5, not 10.
    m_due += m_settings.emissionRate * std::min(seconds, std::max(m_settings.duration - m_elapsed, 0.0f));
    m_elapsed += seconds;
    // Particles refused at the maximum are still paid off, so they are not made up for later.
    for (; m_due >= 1; --m_due) {
        if (std::ssize(m_particles) < m_settings.maxParticles)
            emit();
    }

    for (Particle& particle : m_particles)
        particle.age += seconds;
    // Noted before the erase, so the step that drops the last particles counts too.
    if (!m_particles.empty())
        noteChange();
    // A particle whose life came out as zero or less goes in the step that emitted it, before
    // draw() could divide by that life.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (m_particles.empty() && m_elapsed >= m_settings.duration)
        removeFromParent();
}

void ParticleSystem::emit()
{
    const float angle = pick(m_settings.angle) * RadiansPerDegree;
    m_particles.push_back({
        .start = {pick({0, m_settings.positionVariance.x}), pick({0, m_settings.positionVariance.y})},
        .velocity = Vec2(std::cos(angle), std::sin(angle)) * pick(m_settings.speed),
        .life = pick(m_settings.life),
        .startSize = std::max(pick(m_settings.startSize), 0.0f),
        .endSize = std::max(pick(m_settings.endSize), 0.0f),
        .startSpin = pick(m_settings.startSpin),
        .endSpin = pick(m_settings.endSpin),
    });
}

void ParticleSystem::draw(Canvas& canvas, const DrawState& state)
{
    if (m_image->size() == Size())
        return;

    constexpr Rect UnitSquare{{-0.5f, -0.5f}, {1, 1}};
    for (const Particle& particle : m_particles) {
        const float share = particle.age / particle.life;
        // Motion under constant acceleration, taken from age alone, so step lengths add no error.
        const Vec2 at = particle.start + (particle.velocity + m_settings.gravity * particle.age / 2) * particle.age;
        const float size = std::lerp(particle.startSize, particle.endSize, share);
        const float spin = std::lerp(particle.startSpin, particle.endSpin, share) * RadiansPerDegree;
        // Size is folded into the rotation, which scales and turns the unit square about its
        // centre.
        const float cosine = size * std::cos(spin);
        const float sine = size * std::sin(spin);
        canvas.fill({.toWorld = state.toWorld * Transform{cosine, -sine, sine, cosine, at.x, at.y},
                     .rect = UnitSquare,
                     .color = mix(m_settings.startColor, m_settings.endColor, share) * state.color,
                     .image = m_image.get(),
                     .imageRect = UnitSquare,
                     .additive = true});
    }
}

} // namespace engine
