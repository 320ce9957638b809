/*
 * Simulates particles on the CPU. Play, pause and stop only change state and clocks; Step() does
 * the work, first turning elapsed time into bursts and rate-based births, then ageing, moving and
 * recolouring the particles and dropping the dead ones. Births go through EmitOne(), which applies
 * the particle cap and draws the starting values. A stopped system still steps its remaining
 * particles, while a paused one freezes entirely.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/CurveCodecs.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
const Vector3 kGravity{0.0f, -9.81f, 0.0f};
}

float MinMaxFloat::Draw() const {
    // A constant takes nothing from the random sequence, so turning a constant into a range shifts
    // the later draws of a seeded run.
    return min == max ? min : Random::Range(min, max);
}

Color MinMaxColor::Draw(float systemTime01) const {
    switch (mode) {
        case ParticleColorMode::Color:
            return colorMax;
        case ParticleColorMode::TwoColors:
            // One random number blends all channels, so the result lies on the line between the
            // two colours.
            return Color::Lerp(colorMin, colorMax, Random::value());
        case ParticleColorMode::Gradient:
            return gradient.Evaluate(systemTime01);
        case ParticleColorMode::RandomInGradient:
            return gradient.Evaluate(Random::value());
    }
    return colorMax;
}

void ParticleSystem::Awake() {
    // The result is not needed here; the render system is what calls Step() each frame.
    RenderSystem::Get();
}

void ParticleSystem::OnEnable() {
    // Starts this system only. A paused system stays paused when enabled again, while a stopped
    // one starts over.
    if (main.playOnAwake && state_ == State::Stopped) DoPlay();
}

// Takes a member function pointer so that Play, Pause and Clear share one traversal. Stop has an
// extra argument and walks the children itself.
void ParticleSystem::ForEachSystem(bool withChildren, void (ParticleSystem::*fn)()) {
    if (!withChildren) {
        (this->*fn)();
        return;
    }
    for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>(true)) (ps->*fn)();
}

void ParticleSystem::DoPlay() {
    // Resuming keeps the clock, the remaining delay and the fractional emission; only a start from
    // Stopped resets them. Particles still alive from an earlier run are kept either way.
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    if (state_ == State::Playing) return;
    state_ = State::Playing;
    time_ = 0.0f;
    emitCarry_ = 0.0f;
    emissionDone_ = false;
    // Drawn once per start, so later loops do not wait again.
    delayLeft_ = main.startDelay.Draw();
}

void ParticleSystem::DoPause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, &ParticleSystem::DoPlay);
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, &ParticleSystem::DoPause);
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, &ParticleSystem::DoClear);
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    auto stop = [behavior](ParticleSystem& ps) {
        ps.state_ = State::Stopped;
        ps.emissionDone_ = true;
        // Without this the live particles play out their remaining lifetime, and isStopped() stays
        // false until they are gone.
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
    };
    if (!withChildren) {
        stop(*this);
        return;
    }
    for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>(true)) stop(*ps);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    // The caller sizes the vector beforehand; an empty one receives nothing.
    const std::size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
    // A negative count becomes zero before the unsigned conversion, which would otherwise turn it
    // into a huge number. The number of live particles never changes here.
    const std::size_t n = std::min({in.size(), particles_.size(), static_cast<std::size_t>(std::max(count, 0))});
    std::copy_n(in.begin(), n, particles_.begin());
}

void ParticleSystem::EmitOne() {
    // Births over the cap are dropped, not queued for later.
    if (particleCount() >= main.maxParticles) return;
    Vector3 pos = Vector3::zero();
    Vector3 dir = Vector3::forward();
    if (shape.enabled) {
        switch (shape.shapeType) {
            case ParticleSystemShapeType::Sphere: {
                pos = Random::insideUnitSphere() * shape.radius;
                // A point at the very centre has no outward direction, so a random one is used.
                dir = pos.sqrMagnitude() > 1e-12f ? pos.normalized() : Random::onUnitSphere();
                break;
            }
            case ParticleSystemShapeType::Cone: {
                const Vector2 c = Random::insideUnitCircle();
                pos = {c.x * shape.radius, c.y * shape.radius, 0.0f};
                // The lean grows with distance from the axis: a point at the centre goes straight
                // along z, one on the rim leans by the full angle. For 25 degrees the rim
                // direction is (0.466, 0, 1) before normalising. The clamp stays below 90 degrees,
                // where the tangent has no finite value.
                const float spread = std::tan(Mathf::Clamp(shape.angle, 0.0f, 89.9f) * Mathf::Deg2Rad);
                dir = Vector3(c.x * spread, c.y * spread, 1.0f).normalized();
                break;
            }
            case ParticleSystemShapeType::Box: {
                // A box only spreads the positions; the direction stays forward.
                pos = {Random::Range(-0.5f, 0.5f) * shape.scale.x, Random::Range(-0.5f, 0.5f) * shape.scale.y,
                       Random::Range(-0.5f, 0.5f) * shape.scale.z};
                break;
            }
        }
    }
    Particle p;
    // The order of the draws from here on is part of a seeded run's result, so reordering these
    // lines changes it.
    p.startLifetime = Mathf::Max(main.startLifetime.Draw(), 0.0f);
    p.remainingLifetime = p.startLifetime;
    p.startSize = main.startSize.Draw();
    const float speed = main.startSpeed.Draw();
    p.startColor = main.startColor.Draw(main.duration > 0.0f ? Mathf::Clamp01(time_ / main.duration) : 0.0f);
    // Sets the colour for age zero now, so a particle is right even if drawn before its first
    // step.
    p.color = colorOverLifetime.enabled ? p.startColor * colorOverLifetime.color.Evaluate(0.0f) : p.startColor;
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        // Converted once at birth, so later movement of the object leaves world-space particles
        // where they are.
        p.position = transform()->TransformPoint(pos);
        p.velocity = transform()->TransformDirection(dir) * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

// Fires the bursts with from <= at < to. The half-open window keeps a burst on the border of two
// slices from firing twice: with time 0 and interval 0.5, the slice 0.4 to 0.6 fires only the one
// at 0.5.
void ParticleSystem::EmitBursts(float from, float to) {
    if (!emission.enabled) return;
    for (const auto& b : emission.bursts) {
        // Zero or less means repeating; the break below normally ends the loop long before this
        // large limit.
        const int cycles = b.cycleCount > 0 ? b.cycleCount : 1 << 20;
        const float interval = Mathf::Max(b.repeatInterval, 0.0001f);
        for (int c = 0; c < cycles; ++c) {
            const float at = b.time + interval * static_cast<float>(c);
            if (at >= to || at > main.duration) break;
            if (at >= from) Emit(b.count);
        }
    }
}

void ParticleSystem::Step(float dt) {
    if (state_ == State::Paused || dt <= 0.0f) return;
    dt *= main.simulationSpeed;
    if (state_ == State::Playing && !emissionDone_) {
        float run = dt;
        // The delay uses up only its share of the step: with 0.3 left and a step of 0.5, the
        // remaining 0.2 already emits.
        if (delayLeft_ > 0.0f) {
            const float used = Mathf::Min(delayLeft_, run);
            delayLeft_ -= used;
            run -= used;
        }
        // Each pass stops at the end of a loop, so a long step can cross several loops and still
        // fire the bursts of each.
        while (run > 0.0f && !emissionDone_) {
            // The floor makes every loop use up some time; a looping system of zero duration would
            // otherwise never finish this while.
            const float duration = Mathf::Max(main.duration, 0.0001f);
            const float slice = Mathf::Min(run, duration - time_);
            const float from = time_;
            time_ += slice;
            run -= slice;
            // Bursts fire when the clock reaches their time; the start of a loop counts.
            EmitBursts(from, time_ >= duration ? duration + 1e-6f : time_);
            if (emission.enabled) {
                // Carries the fraction between slices. At rate 10 and slices of 0.016 each adds
                // 0.16, so the seventh reaches 1.12, emits one particle and keeps 0.12.
                emitCarry_ += emission.rateOverTime.Draw() * slice;
                const int n = static_cast<int>(emitCarry_);
                emitCarry_ -= static_cast<float>(n);
                Emit(n);
            }
            if (time_ >= duration) {
                if (main.loop) {
                    time_ = 0.0f;
                } else {
                    time_ = duration;
                    emissionDone_ = true;
                }
            }
        }
    }
    const Vector3 g = kGravity * main.gravityModifier;
    // Compacts in place: survivors slide down over the dead and keep their order. Particles born
    // above are included and age by the same dt.
    std::size_t keep = 0;
    for (auto& p : particles_) {
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0.0f) continue;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        p.color = colorOverLifetime.enabled ? p.startColor * colorOverLifetime.color.Evaluate(p.age01()) : p.startColor;
        particles_[keep++] = p;
    }
    particles_.resize(keep);
    // A non-looping system counts as playing until its last particle dies.
    if (state_ == State::Playing && emissionDone_ && particles_.empty()) state_ = State::Stopped;
}

using ParticleMainModule = ParticleSystem::MainModule;
using ParticleEmissionModule = ParticleSystem::EmissionModule;
using ParticleShapeModule = ParticleSystem::ShapeModule;
using ParticleColorOverLifetimeModule = ParticleSystem::ColorOverLifetimeModule;

ISLE_TYPE(MinMaxFloat) { type.Field("min", &MinMaxFloat::min).Field("max", &MinMaxFloat::max); }
ISLE_TYPE(MinMaxColor) {
    type.Field("mode", &MinMaxColor::mode)
        .Field("colorMin", &MinMaxColor::colorMin)
        .Field("colorMax", &MinMaxColor::colorMax)
        .Field("gradient", &MinMaxColor::gradient);
}
ISLE_TYPE(ParticleBurst) {
    type.Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count)
        .Field("cycleCount", &ParticleBurst::cycleCount)
        .Field("repeatInterval", &ParticleBurst::repeatInterval);
}
ISLE_TYPE(ParticleMainModule) {
    type.Field("duration", &ParticleMainModule::duration)
        .Field("loop", &ParticleMainModule::loop)
        .Field("startDelay", &ParticleMainModule::startDelay)
        .Field("startLifetime", &ParticleMainModule::startLifetime)
        .Field("startSpeed", &ParticleMainModule::startSpeed)
        .Field("startSize", &ParticleMainModule::startSize)
        .Field("startColor", &ParticleMainModule::startColor)
        .Field("gravityModifier", &ParticleMainModule::gravityModifier)
        .Field("maxParticles", &ParticleMainModule::maxParticles)
        .Field("simulationSpace", &ParticleMainModule::simulationSpace)
        .Field("simulationSpeed", &ParticleMainModule::simulationSpeed)
        .Field("playOnAwake", &ParticleMainModule::playOnAwake);
}
ISLE_TYPE(ParticleEmissionModule) {
    type.Field("enabled", &ParticleEmissionModule::enabled)
        .Field("rateOverTime", &ParticleEmissionModule::rateOverTime)
        .Field("bursts", &ParticleEmissionModule::bursts);
}
ISLE_TYPE(ParticleShapeModule) {
    type.Field("enabled", &ParticleShapeModule::enabled)
        .Field("shapeType", &ParticleShapeModule::shapeType)
        .Field("radius", &ParticleShapeModule::radius)
        .Field("angle", &ParticleShapeModule::angle)
        .Field("scale", &ParticleShapeModule::scale);
}
ISLE_TYPE(ParticleColorOverLifetimeModule) {
    type.Field("enabled", &ParticleColorOverLifetimeModule::enabled)
        .Field("color", &ParticleColorOverLifetimeModule::color);
}
// Only the settings are registered; live particles, clocks and play state are not.
ISLE_TYPE(ParticleSystem) {
    type.Base<Behaviour>()
        .Field("main", &ParticleSystem::main)
        .Field("emission", &ParticleSystem::emission)
        .Field("shape", &ParticleSystem::shape)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
}

}  // namespace engine
