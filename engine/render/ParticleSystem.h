#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"

namespace engine {

// A value drawn uniformly between min and max (equal for a constant).
struct MinMaxFloat {
    float min = 0.0f;
    float max = 0.0f;
    MinMaxFloat() = default;
    MinMaxFloat(float constant) : min(constant), max(constant) {}
    MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
    float constant() const { return max; }
    float Draw() const;
};

enum class ParticleColorMode { Color = 0, TwoColors = 1, Gradient = 2, RandomInGradient = 3 };

// Start colour: a colour, a random blend between two colours, the gradient at the system's time
// (0..1 over its duration) or a random point of the gradient.
struct MinMaxColor {
    ParticleColorMode mode = ParticleColorMode::Color;
    Color colorMin{1.0f, 1.0f, 1.0f, 1.0f};
    Color colorMax{1.0f, 1.0f, 1.0f, 1.0f};
    Gradient gradient;
    MinMaxColor() = default;
    MinMaxColor(Color c) : colorMin(c), colorMax(c) {}
    MinMaxColor(Color a, Color b) : mode(ParticleColorMode::TwoColors), colorMin(a), colorMax(b) {}
    Color Draw(float systemTime01) const;
};

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemShapeType { Sphere = 0, Cone = 4, Box = 5 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

struct ParticleBurst {
    float time = 0.0f;
    int count = 1;
    int cycleCount = 1;  // 0: every interval for the rest of the loop
    float repeatInterval = 0.01f;
};

struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    float startSize = 1.0f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color color{1.0f, 1.0f, 1.0f, 1.0f};  // start colour times colour over lifetime
    float age01() const { return startLifetime > 0.0f ? 1.0f - remainingLifetime / startLifetime : 1.0f; }
};

// CPU particle simulation; draws use the engine's Random, so a seeded run repeats exactly.
// Simulated by the render system each frame with scaled time.
class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        MinMaxFloat startDelay = 0.0f;
        MinMaxFloat startLifetime = 5.0f;
        MinMaxFloat startSpeed = 5.0f;
        MinMaxFloat startSize = 1.0f;
        MinMaxColor startColor;
        float gravityModifier = 0.0f;
        int maxParticles = 1000;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1.0f;
        bool playOnAwake = true;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxFloat rateOverTime = 10.0f;
        std::vector<ParticleBurst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.0f;
        float angle = 25.0f;  // cone half-angle, degrees
        Vector3 scale{1.0f, 1.0f, 1.0f};  // box size
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;

    void Awake() override;
    void OnEnable() override;

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits now, whatever the play state (up to maxParticles).
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped && particles_.empty(); }
    bool isEmitting() const { return state_ == State::Playing && !emissionDone_; }
    bool IsAlive() const { return isPlaying() || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current loop.
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // Copies up to out.size() live particles; returns how many.
    int GetParticles(std::vector<Particle>& out) const;
    // Writes the first `count` entries back over the live particles (no more than there are).
    void SetParticles(const std::vector<Particle>& in, int count);

    // Advances by dt seconds of game time (the render system calls it each frame).
    void Step(float dt);

private:
    enum class State { Stopped, Playing, Paused };
    void ForEachSystem(bool withChildren, void (ParticleSystem::*fn)());
    void DoPlay();
    void DoPause();
    void DoClear() { particles_.clear(); }
    void EmitOne();
    void EmitBursts(float from, float to);

    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float emitCarry_ = 0.0f;
    bool emissionDone_ = false;
};

}  // namespace engine
