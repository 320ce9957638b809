/*
 * Recolours and queries a particle system, doing nothing or returning an empty result when the
 * system is null. SetColor builds on SetStartColor and GetParticles: it sets the colour for new
 * particles, rewrites the live ones and then replaces the lifetime gradient.
 */
#include "toolkit/ParticleSystemUtils.h"

#include "engine/math/Color32.h"
#include "engine/render/Renderer.h"

namespace Utilities {

void ParticleSystemUtils::SetStartColor(engine::ParticleSystem* p, engine::Color color) {
    if (p) p->main.startColor = engine::MinMaxColor(color);
}

std::vector<engine::Particle> ParticleSystemUtils::GetParticles(const engine::ParticleSystem* p) {
    if (!p) return {};
    std::vector<engine::Particle> out(static_cast<size_t>(p->particleCount()));
    p->GetParticles(out);
    return out;
}

void ParticleSystemUtils::SetColor(engine::ParticleSystem* particleSystem, engine::Color newColor) {
    if (!particleSystem) return;
    SetStartColor(particleSystem, newColor);
    std::vector<engine::Particle> particles = GetParticles(particleSystem);
    // Live particles get the colour after a pass through Color32; the start colour and the
    // gradient use it as given.
    const engine::Color color = engine::Color32(newColor);
    for (auto& particle : particles) particle.startColor = particle.color = color;
    // The loop changed copies, so they have to be handed back to take effect.
    particleSystem->SetParticles(particles, static_cast<int>(particles.size()));
    if (particleSystem->colorOverLifetime.enabled) {
        engine::Gradient fade;
        // One colour key holds the hue while alpha falls from 1 at time 0 to 0 at time 1.
        fade.SetKeys({{newColor, 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
        particleSystem->colorOverLifetime.color = fade;
    }
}

void ParticleSystemUtils::SetMaxParticlesCount(engine::ParticleSystem* p, int count) {
    if (p) p->main.maxParticles = count;
}

engine::Material* ParticleSystemUtils::GetMaterial(const engine::ParticleSystem* p) {
    engine::Renderer* r = p ? p->GetComponent<engine::Renderer>() : nullptr;
    return r ? r->material() : nullptr;
}

}  // namespace Utilities
