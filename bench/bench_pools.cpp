// One frame of a 10-floor island with every pump pool on screen, each pool's liquid surface rewritten.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "economy/BoxMeshCreator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameSettings.h"

namespace {
using namespace engine;

constexpr int kFloors = 10;
constexpr int kPumpsPerFloor = 3;

// Holds 30 pools in a grid, x at -6, 0 and 6 and y from 0 down to -27. The world owns the objects,
// so the raw pointers in pools are good for as long as world lives.
struct Island {
    Island() {
        Log::SetEcho(false);
        world = std::make_unique<World>();
        GameObject::Create("Settings")->AddComponent<GameSettings>()->oilSpeedAnimation = 1;
        auto* eye = GameObject::Create("Camera");
        eye->transform()->SetPosition({0, -12, -40});
        eye->AddComponent<Camera>()->fieldOfView = 60;
        for (int f = 0; f < kFloors; ++f)
            for (int p = 0; p < kPumpsPerFloor; ++p) {
                auto* o = GameObject::Create("Pool");
                // Kept inactive until the scale and both mesh components are in place, because
                // BoxMeshCreator::Awake sizes the box from the scale and looks those components
                // up.
                o->SetActive(false);
                o->transform()->SetPosition({(p - 1) * 6.0f, -f * 3.0f, 0});
                o->transform()->SetLocalScale({2, 1, 1});  // 42 slices
                o->AddComponent<MeshFilter>();
                o->AddComponent<MeshRenderer>();
                auto* pool = o->AddComponent<BoxMeshCreator>();
                o->SetActive(true);
                // The surface eases from 1 towards 0.6; at speed 1 a 1/60 s step gives 1 - 0.4/60
                // = 0.993. The level stays far above the 0.001 at which a pool switches itself
                // off.
                pool->SetValue(0.6f);
                pools.push_back(pool);
            }
        // Awake leaves each pool disabled and OnBecameVisible enables it, so one frame has to pass
        // before enabled() can tell which pools are on screen.
        world->Tick(1.0f / 60);
    }
    std::unique_ptr<World> world;
    std::vector<BoxMeshCreator*> pools;
};

void BM_PoolFrame(benchmark::State& state) {
    Island island;
    int visible = 0;
    for (auto* p : island.pools) visible += p->enabled() ? 1 : 0;
    // A pool left disabled would skip its Update and make the frame look cheaper than it is.
    if (visible != static_cast<int>(island.pools.size())) state.SkipWithError("not every pool is on screen");
    for (auto _ : state) island.world->Tick(1.0f / 60);
    state.counters["pools"] = static_cast<double>(visible);
}
BENCHMARK(BM_PoolFrame)->Unit(benchmark::kMillisecond);

// Calls UpdateSurface directly, without ticking the world, so the time is that of the 30 surface
// updates alone.
void BM_PoolSurfacesOnly(benchmark::State& state) {
    Island island;
    for (auto _ : state)
        for (auto* p : island.pools) p->UpdateSurface(1.0f / 60);
    state.counters["pools"] = static_cast<double>(island.pools.size());
}
BENCHMARK(BM_PoolSurfacesOnly)->Unit(benchmark::kMillisecond);

}  // namespace
