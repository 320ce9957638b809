// One frame of the tween system with 10,000 running float tweens (target: under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace {

void BM_TweenFrame(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    engine::World world;
    std::vector<float> values(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        float* v = &values[i];
        // Looping for ever so every tween stays alive however long the benchmark runs.
        engine::Tween::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f + 0.001f * i)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::TweenSystem* system = engine::TweenSystem::Get();
    for (auto _ : state) {
        system->Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = static_cast<double>(system->ActiveCount());
}

}  // namespace

BENCHMARK(BM_TweenFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);
