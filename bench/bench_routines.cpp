// Cost of resuming routines that wait a frame at a time.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routines/Routine.h"

namespace {

class Spinner : public engine::Behaviour {};

engine::Routine Spin(long* resumes) {
    for (;;) {
        ++*resumes;
        co_await engine::NextFrame{};
    }
}

void BM_ResumeNextFrame(benchmark::State& state) {
    const int routines = static_cast<int>(state.range(0));
    constexpr int kPerHost = 10;
    engine::World world;
    long resumes = 0;
    for (int i = 0; i < routines; i += kPerHost) {
        auto* host = engine::GameObject::Create("Spinner")->AddComponent<Spinner>();
        for (int j = 0; j < kPerHost; ++j) host->StartCoroutine(Spin(&resumes));
    }
    world.Tick(1.0f / 60.0f);  // warm up the lists
    const long before = resumes;
    for (auto _ : state) world.Tick(1.0f / 60.0f);
    const double resumed = static_cast<double>(resumes - before);
    state.SetItemsProcessed(static_cast<int64_t>(resumed));
    // Seconds per resume (printed with an SI prefix: 40n = 40 ns).
    state.counters["per_resume"] =
        benchmark::Counter(resumed, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeNextFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
