// Physics queries over one mine floor of 2,000 shard boxes, and one step with a character and falling shards.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {
using namespace engine;

// Layer number of the floor's shards. The queries pass 1 << 8 = 256, a mask with that one layer's
// bit set.
constexpr int kGround = 8;
constexpr float kShard = 0.25f;

// 20 blocks of 100 shards (10 wide, 10 high), side by side along x.
struct MineFloor {
    MineFloor() {
        Log::SetEcho(false);
        world = std::make_unique<World>();
        for (int b = 0; b < 20; ++b) {
            auto* block = GameObject::Create("block");
            block->transform()->SetPosition({b * 10 * kShard, 0, 0});
            for (int i = 0; i < 100; ++i) {
                auto* shard = GameObject::Create("shard");
                shard->SetLayer(kGround);
                shard->transform()->SetParent(block->transform(), false);
                // Column is i % 10 and row is i / 10, counted downwards: shard 37 sits in column
                // 7, row 3, at (1.75, -0.75) within its block. Blocks start 2.5 apart, so the
                // columns run on without a gap.
                shard->transform()->SetLocalPosition({(i % 10) * kShard, -(i / 10) * kShard, 0});
                shard->AddComponent<BoxCollider>()->size = {kShard, kShard, kShard};
            }
        }
        world->Tick(0.02f);
    }
    ~MineFloor() {
        // Destroyed before echo is turned back on, so anything logged during teardown stays quiet.
        world.reset();
        Log::SetEcho(true);
    }
    // 50 units, from the same 20 blocks and 10 columns as the constructor's loops; change them
    // together.
    float width() const { return 20 * 10 * kShard; }
    std::unique_ptr<World> world;
};

void BM_BoxCheckOnMineFloor(benchmark::State& state) {
    MineFloor floor;
    int i = 0, hits = 0;
    for (auto _ : state) {
        // 37 and 500 share no factor, so the positions spread over the floor and repeat only after
        // 500 steps: 0, 3.7, 7.4 and so on.
        const float x = static_cast<float>((i * 37) % 500) / 500.0f * floor.width();
        const float y = (i & 1) ? 0.2f : -1.0f;  // half above the floor, half inside it
        hits += Physics::CheckBox({x, y, 0}, {0.3f, 0.1f, 0.3f}, Quaternion::identity(), 1 << kGround);
        ++i;
    }
    // Using the sum keeps the compiler from discarding the queries as unused work.
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_BoxCheckOnMineFloor);

void BM_RaycastOnMineFloor(benchmark::State& state) {
    MineFloor floor;
    int i = 0, hits = 0;
    RaycastHit hit;
    for (auto _ : state) {
        const float x = static_cast<float>((i * 37) % 500) / 500.0f * floor.width();
        // Alternates two kinds of ray. The slanted one starts at y = 0.5 and falls half a unit for
        // each unit along x, so it meets the top face at y = 0.125 after 0.75 along x.
        if (i & 1)
            hits += Physics::Raycast({x, 3, 0}, {0, -1, 0}, hit, 10, 1 << kGround);  // down onto the floor
        else
            hits += Physics::Raycast({x, 0.5f, 0}, {1, -0.5f, 0}, hit, 2, 1 << kGround);  // the knock-back probe
        ++i;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RaycastOnMineFloor);

// Calls PhysicsStep directly instead of ticking the world, so behaviours and other frame work stay
// out of the figure.
void BM_StepCharacterAnd200Shards(benchmark::State& state) {
    MineFloor floor;
    auto* character = GameObject::Create("character");
    character->transform()->SetPosition({10, 1.2f, 0});
    character->AddComponent<CapsuleCollider>()->radius = 0.3f;
    auto* body = character->AddComponent<Rigidbody>();
    body->constraints = RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionZ;
    std::vector<Rigidbody*> shards;
    for (int i = 0; i < 200; ++i) {
        auto* go = GameObject::Create("falling");
        go->SetLayer(5);
        go->AddComponent<BoxCollider>()->size = {kShard, kShard, kShard};
        shards.push_back(go->AddComponent<Rigidbody>());
    }
    // Puts the shards back in the air in four rows of 50, at rest and with a spin impulse. Shard
    // 120 is column 20 of row 2 and lands at (19.9, 2.2, 0).
    auto drop = [&] {
        for (int i = 0; i < 200; ++i) {
            shards[i]->transform()->SetPosition({(i % 50) * 0.99f + 0.1f, 1.0f + (i / 50) * 0.6f, (i % 3) * 0.3f});
            shards[i]->SetVelocity({0, 0, 0});
            shards[i]->AddTorque({1, 2, 3}, ForceMode::Impulse);
        }
    };
    drop();
    PhysicsWorld* physics = PhysicsWorld::Find();
    int step = 0;
    for (auto _ : state) {
        // Walks right for 50 steps, then left for 50, about 3 units each way. The vertical speed
        // is passed through unchanged so that falling is not cancelled.
        body->SetVelocity({step % 100 < 50 ? 3.0f : -3.0f, body->velocity().y, 0});
        physics->PhysicsStep(0.02f);
        // Drops the shards again after every 100 steps, two simulated seconds, with the clock
        // stopped. Otherwise a long run would mostly time shards that had already landed.
        if (++step % 100 == 0) {
            state.PauseTiming();
            drop();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_StepCharacterAnd200Shards)->Unit(benchmark::kMicrosecond);

}  // namespace
