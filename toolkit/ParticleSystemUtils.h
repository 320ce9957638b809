#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace Utilities {

struct ParticleSystemUtils {
    // Start colour, every live particle's colour, and (when that module is on) a colour over lifetime
    // of this colour fading out.
    static void SetColor(engine::ParticleSystem* particleSystem, engine::Color newColor);
    // For particles emitted from now on.
    static void SetStartColor(engine::ParticleSystem* p, engine::Color color);
    // A copy of each live particle.
    static std::vector<engine::Particle> GetParticles(const engine::ParticleSystem* p);
    static void SetMaxParticlesCount(engine::ParticleSystem* p, int count);
    // The own material copy of the renderer on the system's object; null without one.
    static engine::Material* GetMaterial(const engine::ParticleSystem* p);
};

}  // namespace Utilities
