// Copies of templates, as the game makes them: a shop's flying ball, the enemies, a bill.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Primitives.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Instantiate.h"
#include "shell/ProcessState.h"

namespace {

struct Template {
    const char* label;
    const char* prefab;  // null: the shop ball, a sphere made in code
};
constexpr Template kTemplates[] = {
    {"shop_ball", nullptr},
    {"enemy_red", "prefabs/enemy_red.json"},
    {"enemy_blue", "prefabs/enemy_blue.json"},
    {"enemy_spider", "prefabs/enemy_spider.json"},
    {"money", "prefabs/money.json"},
};

// Needs a current World, because the ball is placed in that world's template scene. Returns null
// with error filled if a prefab cannot be loaded. The ball is switched off and marked as a
// template before it is copied.
engine::GameObject* MakeTemplate(const Template& t, std::string& error) {
    if (t.prefab) return engine::AssetDatabase::LoadPrefab(t.prefab, error);
    engine::GameObject* ball = engine::CreatePrimitive(engine::PrimitiveType::Sphere, engine::World::Current()->TemplateScene());
    ball->SetActive(false);
    ball->MarkTemplate(true);
    return ball;
}

void BM_InstantiatePrefab(benchmark::State& state) {
    engine::Log::SetEcho(false);
    ProcessState::Reset();
    const Template& t = kTemplates[state.range(0)];
    state.SetLabel(t.label);
    {
        engine::World world;
        std::string error;
        engine::GameObject* original = MakeTemplate(t, error);
        if (!original) {
            state.SkipWithError(error.c_str());
            return;
        }
        std::vector<engine::GameObject*> copies;
        copies.reserve(256);
        for (auto _ : state) {
            copies.push_back(engine::Instantiate(original));
            // Copies are destroyed in batches with the clock stopped, so the timing covers
            // Instantiate and a push_back that never reallocates. After 600 iterations two batches
            // are gone and the other 88 copies go with the world.
            if (copies.size() == 256) {
                state.PauseTiming();
                for (engine::GameObject* c : copies) world.DestroyNow(c);
                copies.clear();
                state.ResumeTiming();
            }
        }
    }
    // The inner scope has already destroyed the world here, so the process state is reset with no
    // objects alive.
    ProcessState::Reset();
}
// The argument is an index into kTemplates, 0 for shop_ball up to 4 for money; a new row there
// needs a wider range here.
BENCHMARK(BM_InstantiatePrefab)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
