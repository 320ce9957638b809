// One frame of a two-floor mine island with the character digging into a ground block.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Joystick.h"
#include "game/CameraFollow.h"
#include "game/GameController.h"
#include "game/GamePanel.h"
#include "game/GroundCluster.h"
#include "game/MinerGround.h"
#include "game/PlayerController.h"
#include "game/RandomizeGemsSpawn.h"

namespace {
using namespace engine;

struct Island {
    Island() {
        Log::SetEcho(false);
        world = std::make_unique<World>();
        GameObject::Create("Game")->AddComponent<GameController>();
        for (int floor = 0; floor < 2; ++floor)
            for (int b = 0; b < 6; ++b) {
                auto* block = GameObject::Create("Block");
                const Vector3 at{1.0f + 4.0f * b, -5.0f * (floor + 1), 0};
                block->transform()->SetPosition(at);
                block->transform()->SetEulerAngles({0, 90, 0});
                block->AddComponent<GroundCluster>();
                for (int i = 0; i < 48; ++i) {
                    auto* s = GameObject::Create("Shard");
                    s->AddComponent<MeshRenderer>();
                    s->transform()->SetParent(block->transform());
                    s->transform()->SetPosition(at + Vector3{0.5f * (i % 8), 0.5f * (i / 8), 0});
                }
                auto* spawn = block->AddComponent<RandomizeGemsSpawn>();
                spawn->floorNumber = floor + 1;
                spawn->Randomize();
            }
        auto* p = GameObject::Create("Player");
        p->SetTag("Player");
        p->SetActive(false);
        p->AddComponent<Rigidbody>()->useGravity = false;
        p->AddComponent<BoxCollider>();
        p->AddComponent<PlayerController>();
        auto* miner = p->AddComponent<MinerGround>();
        auto* pick = GameObject::Create("Pick");
        pick->AddComponent<Rigidbody>()->isKinematic = true;
        auto* sphere = pick->AddComponent<SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 0.4f;
        miner->pick = pick->AddComponent<GroundDetector>();
        miner->pick->damage = 0.001;
        p->transform()->SetPosition({0.4f, -5.0f, 0});
        p->SetActive(true);
        auto* cam = GameObject::Create("Camera")->AddComponent<CameraFollow>();
        cam->target = p->transform();
        auto* ui = GameObject::Create("GamePanel");
        ui->SetActive(false);
        ui->AddComponent<GamePanel>()->joystick = ui->AddComponent<Joystick>();
        ui->SetActive(true);
        GameController::PlayerMine(true);
        InputSystem::Get().SetScriptedJoystick({true, {1, 0}});
        for (int i = 0; i < 30; ++i) world->Tick(1.0f / 60.0f);
        miner->PickOn();
    }
    std::unique_ptr<World> world;
};

void BM_DigFrame(benchmark::State& state) {
    Island island;
    for (auto _ : state) island.world->Tick(1.0f / 60.0f);
}
BENCHMARK(BM_DigFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
