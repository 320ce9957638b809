#pragma once
#include "engine/math/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "toolkit/Renderable.h"

// Fades a particle system through the inner alpha keys of its colour gradient: the colour over
// lifetime when that module is on, else the start colour (which must then be a gradient).
class AlphaAnimatedParticles : public Renderable {
public:
    engine::Color GetColor() override;
    void SetColor(engine::Color value) override;
    engine::ParticleSystem* ParticleEffect() { return Element(particleEffect); }

private:
    // The gradient the colour lives in, or null (logged once) when the system has none.
    engine::Gradient* ColorGradient(engine::ParticleSystem& p);

    engine::Ptr<engine::ParticleSystem> particleEffect;
    bool warnedGradient_ = false;
};
