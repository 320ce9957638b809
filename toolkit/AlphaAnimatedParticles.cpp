/*
 * Finds the gradient that carries the particle colour, reads its alpha, and writes a new alpha to
 * its inner keys. Particles already alive are recoloured as well, in a second step that runs with
 * or without a gradient.
 */
#include "toolkit/AlphaAnimatedParticles.h"

#include <vector>

#include "engine/math/Color32.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "toolkit/ParticleSystemUtils.h"

ISLE_TYPE(AlphaAnimatedParticles) { type.Base<Renderable>(); }

engine::Gradient* AlphaAnimatedParticles::ColorGradient(engine::ParticleSystem& p) {
    engine::Gradient* g = nullptr;
    if (p.colorOverLifetime.enabled) {
        g = &p.colorOverLifetime.color;
    } else if (p.main.startColor.mode == engine::ParticleColorMode::Gradient ||
               p.main.startColor.mode == engine::ParticleColorMode::RandomInGradient) {
        g = &p.main.startColor.gradient;
    }
    // Two keys are the minimum because GetColor reads the key at index 1.
    if (g && g->alphaKeys().size() >= 2) return g;
    if (!warnedGradient_) {
        // Set before logging and never reset, so a fade that calls this each frame warns once per
        // component.
        warnedGradient_ = true;
        engine::Log::Warning(name() + ": the particle colour is not a gradient with two alpha keys or more");
    }
    return nullptr;
}

engine::Color AlphaAnimatedParticles::GetColor() {
    engine::ParticleSystem* p = ParticleEffect();
    if (!p) return engine::Color::white();
    // The colour-over-lifetime module holds a gradient only: its single colour reads as white.
    engine::Color c = p->colorOverLifetime.enabled ? engine::Color::white() : p->main.startColor.colorMax;
    // The key at index 1 is the first one SetColor writes when there are three or more.
    if (const engine::Gradient* g = ColorGradient(*p)) c.a = g->alphaKeys()[1].alpha;
    return c;
}

void AlphaAnimatedParticles::SetColor(engine::Color value) {
    engine::ParticleSystem* p = ParticleEffect();
    if (!p) return;
    if (engine::Gradient* g = ColorGradient(*p)) {
        std::vector<engine::GradientAlphaKey> alphas = g->alphaKeys();
        // The first and last keys keep their alpha, so fades at birth and death survive: of four
        // keys, 1 and 2 change.
        for (size_t i = 1; i + 1 < alphas.size(); ++i) alphas[i].alpha = value.a;
        g->SetKeys(g->colorKeys(), std::move(alphas));
        g->mode = engine::GradientMode::Blend;
    }
    // Works on a copy of the live particles, so the list must be handed back with SetParticles to
    // take effect.
    std::vector<engine::Particle> particles = Utilities::ParticleSystemUtils::GetParticles(p);
    const engine::Color start = engine::Color32(value);
    for (auto& particle : particles) particle.startColor = start;
    p->SetParticles(particles, static_cast<int>(particles.size()));
}
