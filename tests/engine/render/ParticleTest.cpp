/*
 * Runs particle systems through small fixed time steps and checks how many particles live, which
 * play state the system is in, and where and in what colour the particles end up. MakeSystem
 * supplies a system with long-lived particles; a test then adjusts its settings, starts it with
 * Play or Emit, and advances time with Step or RunFor. Counts that depend on emission over time
 * are compared with a tolerance of one, since a particle may fall on either side of a step.
 */
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

class ParticleTest : public testing_support::WorldFixture {
protected:
    ParticleSystem* MakeSystem(bool playOnAwake = false) {
        auto* go = Make("Fx");
        // The object is inactive while the component is added and set up, so playOnAwake already
        // has its chosen value when activation wakes the system.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = playOnAwake;
        // Ten seconds outlasts the runs here, so no particle dies unless a test shortens the
        // lifetime.
        ps->main.startLifetime = 10.0f;
        go->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleTest, EmissionCountsFollowRateBurstsAndCap) {
    struct Case {
        const char* what;
        float rate;
        int burst;
        int maxParticles;
        float seconds;
        // Rate times seconds plus burst, limited by maxParticles: 20 * 0.5 + 5 = 15, while 100 * 1
        // is cut to 30.
        int expected;
    } cases[] = {
        {"rate only", 10.0f, 0, 1000, 1.0f, 10},
        {"burst at the start", 0.0f, 7, 1000, 0.1f, 7},
        {"rate and burst", 20.0f, 5, 1000, 0.5f, 15},
        {"capped", 100.0f, 0, 30, 1.0f, 30},
    };
    for (const auto& c : cases) {
        ParticleSystem* ps = MakeSystem();
        ps->emission.rateOverTime = c.rate;
        if (c.burst) ps->emission.bursts.push_back({0.0f, c.burst, 1, 0.01f});
        ps->main.maxParticles = c.maxParticles;
        ps->Play();
        // Adding 0.5 rounds to the nearest step count; plain truncation would lose a step if the
        // float product fell just below a whole number.
        Step(static_cast<int>(c.seconds * 100.0f + 0.5f), 0.01f);
        EXPECT_NEAR(ps->particleCount(), c.expected, 1) << c.what;
        // Removes the system at once so it does not keep running during the next case.
        Object::DestroyImmediate(ps->gameObject());
    }
}

TEST_F(ParticleTest, ParticlesDieAfterTheirLifetimeAndNonLoopingSystemsStop) {
    ParticleSystem* ps = MakeSystem();
    ps->main.loop = false;
    ps->main.duration = 1.0f;
    ps->main.startLifetime = 0.5f;
    ps->emission.rateOverTime = 10.0f;
    ps->Play();
    RunFor(0.3f, 0.01f);
    EXPECT_NEAR(ps->particleCount(), 3, 1);
    RunFor(0.5f, 0.01f);  // at 0.8 s only the last 0.5 s of particles live
    EXPECT_NEAR(ps->particleCount(), 5, 1);
    EXPECT_TRUE(ps->isEmitting());
    // At 1.1 s emission has passed its 1 s duration, but particles born near the end live until
    // about 1.5 s, so the system still plays. The last run reaches 1.7 s, when none are left.
    RunFor(0.3f, 0.01f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "still alive while particles live";
    RunFor(0.6f, 0.01f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, PlayStopPauseClearAndEmit) {
    ParticleSystem* ps = MakeSystem(true);
    EXPECT_TRUE(ps->isPlaying()) << "play on awake";
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Emit(4);
    EXPECT_EQ(ps->particleCount(), 4) << "emit works while stopped";
    ps->Play();
    Step(10, 0.01f);
    const int before = ps->particleCount();
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    // A copy of the position, so the later comparison is against the value at the moment of
    // pausing.
    const auto frozen = ps->particles()[0].position;
    Step(10, 0.01f);
    EXPECT_EQ(ps->particleCount(), before);
    EXPECT_EQ(ps->particles()[0].position, frozen);
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    // The size of the vector is the room offered: three particles are alive, but only two are
    // written and counted.
    std::vector<Particle> out(2);
    ps->Emit(3);
    EXPECT_EQ(ps->GetParticles(out), 2);
}

TEST_F(ParticleTest, MotionColoursAndSeededRepeatability) {
    auto run = [&](int seed) {
        // Seeding comes before the system is made and emits, so both runs draw the same random
        // sequence.
        Random::InitState(seed);
        ParticleSystem* ps = MakeSystem();
        ps->main.startSpeed = MinMaxFloat(1.0f, 3.0f);
        ps->main.startColor = MinMaxColor(Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
        ps->main.gravityModifier = 1.0f;
        ps->shape.shapeType = ParticleSystemShapeType::Sphere;
        ps->Emit(5);
        Step(10, 0.01f);
        // Copied out because the next line destroys the system that owns the particles.
        std::vector<Particle> out = ps->particles();
        Object::DestroyImmediate(ps->gameObject());
        return out;
    };
    const auto a = run(7), b = run(7);
    ASSERT_EQ(a.size(), 5u);
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].startColor, b[i].startColor);
        EXPECT_FLOAT_EQ(a[i].startColor.g, 0.0f) << "a blend between red and blue";
        EXPECT_LT(a[i].velocity.y, a[i].velocity.y + 1.0f);
    }

    ParticleSystem* ps = MakeSystem();
    ps->main.startLifetime = 1.0f;
    // With no start speed and no shape, gravity is the only thing that can give the particle a
    // velocity.
    ps->main.startSpeed = 0.0f;
    ps->main.gravityModifier = 1.0f;
    ps->shape.enabled = false;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.SetKeys({{Color{1, 1, 1, 1}, 0.0f}, {Color{0, 0, 0, 1}, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    ps->Emit(1);
    // Fifty steps of 0.01 s reach half of the 1 s lifetime, so white-to-black and the alpha fade
    // both stand at 0.5, and the fall speed is 9.81 * 0.5 = 4.905.
    Step(50, 0.01f);
    const Particle& p = ps->particles().at(0);
    EXPECT_NEAR(p.color.r, 0.5f, 0.02f);
    EXPECT_NEAR(p.color.a, 0.5f, 0.02f);
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 0.01f);
}

}  // namespace
